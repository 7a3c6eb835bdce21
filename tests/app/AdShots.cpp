// Writes screenshots of the reward pop-ups and of both sandbox ads, for looking at the game and
// for the docs, and prints the layout problems it sees on each.
//
//   ad_shots OUTPUT_DIR [WxH ...]
//
// Needs an X display (run it under `xvfb-run -a -s "-screen 0 1280x720x24"`). For every size
// (default 1280x720 and 800x600) it writes popup-*-WxH.png and ad-*-WxH.png, one per page of
// AdPages.cpp.
#include "AdPages.h"
#include "ShotTool.h"

int main(int argc, char** argv) {
    std::vector<br::ToolShot> shots;
    for (const br::AdPageShot& shot : br::AdPageShots()) {
        shots.push_back({shot.name, [&shot](br::RaceWindow& w) { br::ShowAdPage(w, shot); }});
    }
    return br::RunShotTool(argc, argv, "ad_shots", shots);
}
