// Writes screenshots of every menu page, for looking at the game and for the docs, and prints
// the layout problems it sees on each.
//
//   menu_shots OUTPUT_DIR [WxH ...]
//
// Needs an X display (run it under `xvfb-run -a -s "-screen 0 1280x720x24"`). For every size
// (default 1280x720 and 800x600) it writes menu-*-WxH.png, one per page of MenuPages.cpp.
#include "MenuPages.h"
#include "ShotTool.h"

int main(int argc, char** argv) {
    std::vector<br::ToolShot> shots;
    for (const br::MenuPageShot& shot : br::MenuPageShots()) {
        shots.push_back({shot.name, [&shot](br::RaceWindow& w) { br::ShowMenuPage(w, shot); }});
    }
    return br::RunShotTool(argc, argv, "menu_shots", shots);
}
