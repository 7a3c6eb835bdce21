#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PromoPages.h"
#include "ShotLayoutCheck.h"
#include "TestDisplay.h"

// Every promotion page and every scene of the ad test flow drawn in a window under Xvfb at two
// sizes: their labels fit, nothing of theirs overlaps or leaves the screen, and the frame is
// really drawn.
namespace {

struct Size {
    int width;
    int height;
};

class PromoScreenshotTest : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        if (!display_.available())
            GTEST_SKIP() << "no display for the window test: " << display_.reason();
    }
    TestDisplay display_;
};

// Problems in what this layer builds; the race's own HUD behind a page is not its business.
bool Ours(const std::string& problem) {
    for (const char* part :
         {"PromoPages/", "Canvas/MenuAdPage", "Canvas/ExitPopUp", "SocialBtnsController",
          "MGBtnClick", "ShowRatePopUp", "Sample", "Canvas/AdsCheckPage", "Canvas/PreLFPage"}) {
        if (problem.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST_P(PromoScreenshotTest, EveryPageIsLaidOutInsideTheScreen) {
    std::vector<br::ToolShot> shots;
    for (const br::PromoPageShot& shot : br::PromoPageShots())
        shots.push_back({shot.name, [&shot](br::RaceWindow& w) { br::ShowPromoPage(w, shot); }});
    br::CheckShotsLayout(GetParam().width, GetParam().height, shots, Ours);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PromoScreenshotTest,
                         ::testing::Values(Size{1280, 720}, Size{800, 600}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
