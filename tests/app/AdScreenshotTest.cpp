#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdPages.h"
#include "ShotLayoutCheck.h"
#include "TestDisplay.h"

// Every reward pop-up and both sandbox ads drawn in a window under Xvfb at two sizes: their
// labels fit, nothing of theirs overlaps or leaves the screen, and the frame is really drawn.
namespace {

struct Size {
    int width;
    int height;
};

class AdScreenshotTest : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        if (!display_.available())
            GTEST_SKIP() << "no display for the window test: " << display_.reason();
    }
    TestDisplay display_;
};

bool OnAdLayer(const std::string& problem) {
    return problem.find("AdPopUps/") != std::string::npos ||
           problem.find("AdNetworkOne/") != std::string::npos ||
           problem.find("AdNetworkTwo/") != std::string::npos;
}

TEST_P(AdScreenshotTest, EveryPopUpAndAdIsLaidOutInsideTheScreen) {
    std::vector<br::ToolShot> shots;
    for (const br::AdPageShot& shot : br::AdPageShots())
        shots.push_back({shot.name, [&shot](br::RaceWindow& w) { br::ShowAdPage(w, shot); }});
    br::CheckShotsLayout(GetParam().width, GetParam().height, shots, OnAdLayer);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AdScreenshotTest,
                         ::testing::Values(Size{1280, 720}, Size{800, 600}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
