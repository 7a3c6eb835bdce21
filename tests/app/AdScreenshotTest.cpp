/*
 * Opens one window per size, shows each page from AdPageShots in it and checks both the layout and
 * the pixels that come out. The layout check covers the whole menu, so its problems are filtered
 * down to the ad layers before they count as failures. A machine without a display or an OpenGL
 * 3.3 window skips the test instead of failing it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "AdPages.h"
#include "MenuLayout.h"
#include "RaceWindow.h"
#include "TestDisplay.h"
#include "platform/render/UiTextCache.h"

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

// Tells the ad layers' problems from those of the page underneath by the object path in the
// message, so a renamed root object would make its problems pass unseen.
bool OnAdLayer(const std::string& problem) {
    return problem.find("AdPopUps/") != std::string::npos ||
           problem.find("AdNetworkOne/") != std::string::npos ||
           problem.find("AdNetworkTwo/") != std::string::npos;
}

TEST_P(AdScreenshotTest, EveryPopUpAndAdIsLaidOutInsideTheScreen) {
    const Size size = GetParam();
    br::RaceWindow::Options options;
    options.width = size.width;
    options.height = size.height;
    options.autoplay = false;
    br::RaceWindow window(options);
    if (!window.open()) GTEST_SKIP() << "no OpenGL 3.3 core window on this display";
    br::UiTextCache text;
    ASSERT_TRUE(text.ready());
    for (const br::AdPageShot& shot : br::AdPageShots()) {
        SCOPED_TRACE(shot.name);
        br::ShowAdPage(window, shot);
        for (const std::string& problem : br::CheckMenuLayout(text)) {
            if (OnAdLayer(problem)) ADD_FAILURE() << problem;
        }
        const std::vector<std::uint8_t> rgba = window.Pixels();
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(size.width) * size.height * 4);
        std::set<int> colours;
        // Four bytes make a pixel, so a step of 16 samples every fourth one; the set keeps
        // distinct colours, packed so that (1, 2, 3) becomes 66051.
        for (std::size_t i = 0; i < rgba.size(); i += 16)
            colours.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
        EXPECT_GT(colours.size(), 20u) << "a drawn page, not a blank one";
        EXPECT_EQ(window.TakeGlErrors(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AdScreenshotTest,
                         ::testing::Values(Size{1280, 720}, Size{800, 600}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
