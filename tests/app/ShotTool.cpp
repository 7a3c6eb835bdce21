/*
 * Writes each shot at each requested size as a PNG, opening a fresh window per size that is
 * destroyed before the next one opens. The exit code is 2 for a missing output folder argument, 1
 * when a window does not open or a picture is not saved, and 0 otherwise.
 */
#include "ShotTool.h"

#include <cstdio>
#include <filesystem>

#include "MenuLayout.h"
#include "RaceWindow.h"
#include "platform/render/UiTextCache.h"

namespace br {

int RunShotTool(int argc, char** argv, const char* tool, const std::vector<ToolShot>& shots) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [WxH ...]\n", tool);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto sizes = RaceWindow::ShotSizes(argc, argv, 2);

    int failed = 0;
    for (const auto& [w, h] : sizes) {
        RaceWindow::Options options;
        options.width = w;
        options.height = h;
        options.autoplay = false;
        RaceWindow window(options);
        // Ends the whole run, so the sizes after this one are not tried.
        if (!window.open()) return 1;
        UiTextCache text;
        for (const ToolShot& shot : shots) {
            shot.show(window);
            const std::string name =
                shot.name + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            // Layout problems are only reported on stderr; they do not change the exit code.
            for (const std::string& problem : CheckMenuLayout(text))
                std::fprintf(stderr, "%s: %s\n", name.c_str(), problem.c_str());
            // A failed save is counted and the remaining shots are still written.
            if (!window.Save((folder / name).string())) ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace br
