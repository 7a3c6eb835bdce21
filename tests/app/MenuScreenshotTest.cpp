/*
 * Shows each menu page in a real window, checks its layout through CheckMenuLayout and then reads
 * the pixels back to confirm that the page was drawn. Pixel rows run from the top while canvas
 * positions count up from the bottom, so the helpers that count colours convert each row before
 * comparing. One window and one text cache serve the pages of a size in turn, and the trace names
 * the page in a failure. Without a display or a suitable OpenGL window the test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "MenuLayout.h"
#include "MenuPages.h"
#include "RaceWindow.h"
#include "TestDisplay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/UiTextCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

// Every menu page drawn in a window under Xvfb at two sizes: labels fit their boxes, nothing
// overlaps or leaves the screen, the page is really drawn and its title shows in its box.
namespace {

using Pixels = std::vector<std::uint8_t>;

struct Size {
    int width;
    int height;
};

class MenuScreenshotTest : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!display_.available())
            GTEST_SKIP() << "no display for the window test: " << display_.reason();
    }
    // A fixture member outlives the test body, so the display is still there when the window, a
    // local of the body, is destroyed.
    TestDisplay display_;
};

bool IsGold(const std::uint8_t* p) {
    // Strong red and green with little blue. The ranges leave room for the blended edges of
    // letters.
    return p[0] > 200 && p[1] > 170 && p[2] < 120;
}

// Gold pixels inside the label's rectangle, and in a margin of 40 pixels around it.
std::pair<int, int> GoldAround(const Pixels& rgba, int width, int height, const br::Text& label) {
    auto* rect = label.gameObject()->GetComponent<br::RectTransform>();
    const br::Rect r = rect->rect();
    const br::Canvas* canvas = rect->canvas();
    const br::Vector2 min = canvas->CanvasToScreen(r.min);
    const br::Vector2 max = canvas->CanvasToScreen(r.max());
    int inside = 0;
    int outside = 0;
    for (int row = 0; row < height; ++row) {
        // The centre of the pixel row, measured from the bottom: at height 720, row 0 is y = 719.5
        // and row 719 is y = 0.5.
        const float y = static_cast<float>(height - row) - 0.5f;
        if (y < min.y - 40.0f || y > max.y + 40.0f) continue;
        for (int x = 0; x < width; ++x) {
            if (x + 0.5f < min.x - 40.0f || x + 0.5f > max.x + 40.0f) continue;
            // Four bytes per pixel, rows stored one after another. The cast widens the index
            // before the multiplication.
            if (!IsGold(&rgba[(static_cast<std::size_t>(row) * width + x) * 4])) continue;
            const bool in = x + 0.5f >= min.x && x + 0.5f <= max.x && y >= min.y && y <= max.y;
            (in ? inside : outside) += 1;
        }
    }
    return {inside, outside};
}

// Pixels of the focus frame's yellow in a band just outside the element.
int FrameAround(const Pixels& rgba, int width, int height, const br::Selectable& element) {
    auto* rect = element.GetComponent<br::RectTransform>();
    const br::Canvas* canvas = rect->canvas();
    const br::Vector2 min = canvas->CanvasToScreen(rect->rect().min);
    const br::Vector2 max = canvas->CanvasToScreen(rect->rect().max());
    int count = 0;
    for (int row = 0; row < height; ++row) {
        const float y = static_cast<float>(height - row) - 0.5f;
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            // Within 12 pixels of the element but not on it, so yellow inside the element itself
            // is not counted as the frame.
            const bool near =
                px > min.x - 12.0f && px < max.x + 12.0f && y > min.y - 12.0f && y < max.y + 12.0f;
            const bool inside = px > min.x && px < max.x && y > min.y && y < max.y;
            if (!near || inside) continue;
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(row) * width + x) * 4];
            if (p[0] > 230 && p[1] > 200 && p[2] < 110) ++count;
        }
    }
    return count;
}

TEST_P(MenuScreenshotTest, EveryPageIsLaidOutInsideTheScreen) {
    const Size size = GetParam();
    br::RaceWindow::Options options;
    options.width = size.width;
    options.height = size.height;
    options.autoplay = false;
    br::RaceWindow window(options);
    if (!window.open()) GTEST_SKIP() << "no OpenGL 3.3 core window on this display";
    br::UiTextCache text;
    ASSERT_TRUE(text.ready());
    for (const br::MenuPageShot& shot : br::MenuPageShots()) {
        SCOPED_TRACE(shot.name);
        br::ShowMenuPage(window, shot);
        // ADD_FAILURE does not end the test, so the remaining problems and pages are still
        // reported.
        for (const std::string& problem : br::CheckMenuLayout(text)) ADD_FAILURE() << problem;

        const Pixels rgba = window.Pixels();
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(size.width) * size.height * 4);
        std::set<int> colours;
        // A step of 16 bytes samples every fourth pixel, and the three colour bytes are packed
        // into one int. At 1280 by 720 that is 230400 samples.
        for (std::size_t i = 0; i < rgba.size(); i += 16)
            colours.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
        EXPECT_GT(colours.size(), 20u) << "a drawn page, not a blank one";

        // Pages where nothing is highlighted skip this check.
        if (const br::Selectable* focused = br::FocusNavigator::Highlighted()) {
            EXPECT_GT(FrameAround(rgba, size.width, size.height, *focused), 200)
                << "the keyboard focus is drawn around " << focused->gameObject()->Path();
        }

        // The title of the page on top (the last drawn) shows inside its own label.
        br::GameObject* titleObject = nullptr;
        // Later matches overwrite earlier ones, so the last active Title visited is kept;
        // returning true continues the walk.
        br::Engine::Get().ForEachObject([&](br::GameObject& object) {
            if (object.activeInHierarchy() && object.name() == "Title") titleObject = &object;
            return true;
        });
        if (!titleObject) continue;
        const auto [inside, outside] =
            GoldAround(rgba, size.width, size.height, *titleObject->GetComponent<br::Text>());
        EXPECT_GT(inside, 100) << titleObject->Path();
        // Gold in the margin must stay under a quarter of the gold inside, in whole numbers: with
        // 400 pixels inside, at most 99 outside. Text drawn away from its label would tip this
        // balance.
        EXPECT_LT(outside, inside / 4) << titleObject->Path();
        EXPECT_EQ(window.TakeGlErrors(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreenshotTest,
                         ::testing::Values(Size{1280, 720}, Size{800, 600}), [](const auto& info) {
                             // Names the cases 1280x720 and 800x600; GoogleTest accepts only
                             // letters, digits and underscores here, so the separator is the
                             // letter x.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
