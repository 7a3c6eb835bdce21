#pragma once

#include <functional>
#include <string>
#include <vector>

namespace br {

class RaceWindow;

// One picture a screenshot tool writes: its name and how to bring it on screen.
struct ToolShot {
    std::string name;
    std::function<void(RaceWindow&)> show;
};

// The body of the page screenshot tools (`TOOL OUTPUT_DIR [WxH ...]`): for every size (default
// 1280x720 and 800x600) a window without autoplay shows each shot and writes NAME-WxH.png,
// printing the layout problems it sees on each. Returns the process exit code.
int RunShotTool(int argc, char** argv, const char* tool, const std::vector<ToolShot>& shots);

}  // namespace br
