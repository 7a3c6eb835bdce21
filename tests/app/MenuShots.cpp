// Writes screenshots of every menu page, for looking at the game and for the docs, and prints
// the layout problems it sees on each.
//
//   menu_shots OUTPUT_DIR [WxH ...]
//
// Needs an X display (run it under `xvfb-run -a -s "-screen 0 1280x720x24"`). For every size
// (default 1280x720 and 800x600) it writes menu-*-WxH.png, one per page of MenuPages.cpp.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "MenuLayout.h"
#include "MenuPages.h"
#include "RaceWindow.h"
#include "platform/render/UiTextCache.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: menu_shots OUTPUT_DIR [WxH ...]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto sizes = br::RaceWindow::ShotSizes(argc, argv, 2);

    int failed = 0;
    for (const auto& [w, h] : sizes) {
        br::RaceWindow::Options options;
        options.width = w;
        options.height = h;
        options.autoplay = false;
        br::RaceWindow window(options);
        if (!window.open()) return 1;
        br::UiTextCache text;
        for (const br::MenuPageShot& shot : br::MenuPageShots()) {
            br::ShowMenuPage(window, shot);
            const std::string name =
                shot.name + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            for (const std::string& problem : br::CheckMenuLayout(text))
                std::fprintf(stderr, "%s: %s\n", name.c_str(), problem.c_str());
            if (!window.Save((folder / name).string())) ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
