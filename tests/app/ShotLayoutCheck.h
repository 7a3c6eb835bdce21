#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ShotTool.h"

namespace br {

// For window tests under Xvfb: opens a window of the size, shows every shot in it and checks
// each frame: the layout problems that `ours` keeps (labels that do not fit, overlaps, parts
// off the screen) fail the test, the frame is really drawn (not blank) and GL saw no error.
// Skips the test when no OpenGL 3.3 window can be opened.
void CheckShotsLayout(int width, int height, const std::vector<ToolShot>& shots,
                      const std::function<bool(const std::string& problem)>& ours);

}  // namespace br
