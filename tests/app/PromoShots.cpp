// Writes screenshots of the promotion pages and of the ad test flow's scenes, for looking at
// the game and for the docs, and prints the layout problems it sees on each.
//
//   promo_shots OUTPUT_DIR [WxH ...]
//
// Needs an X display (run it under `xvfb-run -a -s "-screen 0 1280x720x24"`). For every size
// (default 1280x720 and 800x600) it writes promo-*-WxH.png and sample-*-WxH.png, one per page
// of PromoPages.cpp.
#include "PromoPages.h"
#include "ShotTool.h"

int main(int argc, char** argv) {
    std::vector<br::ToolShot> shots;
    for (const br::PromoPageShot& shot : br::PromoPageShots()) {
        shots.push_back({shot.name, [&shot](br::RaceWindow& w) { br::ShowPromoPage(w, shot); }});
    }
    return br::RunShotTool(argc, argv, "promo_shots", shots);
}
