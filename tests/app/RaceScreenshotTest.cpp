#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "RaceWindow.h"
#include "TestDisplay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Sky.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "race/PausePage.h"
#include "race/UIManager.h"

// Facts about real race frames drawn under Xvfb, not golden pixels.
namespace {

using br::Color;
using Pixels = std::vector<std::uint8_t>;

constexpr int Width = 640;
constexpr int Height = 360;

Color At(const Pixels& rgba, int x, int row) {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(row) * Width + x) * 4];
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
}

// How far a colour is from the gradient between a sky's top and horizon colours.
float DistanceToSky(Color c, const br::SkyMaterial& sky) {
    const br::Vector3 p(c.r, c.g, c.b);
    const br::Vector3 a(sky.top.r, sky.top.g, sky.top.b);
    const br::Vector3 b(sky.horizon.r, sky.horizon.g, sky.horizon.b);
    const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
    return glm::length(p - (a + (b - a) * t));
}

class RaceScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display_.available())
            GTEST_SKIP() << "no display for the window test: " << display_.reason();
    }

    // A level drawn after `seconds` of autoplay; empty when no GL 3.3 window opened.
    std::unique_ptr<br::RaceWindow> Race(int level, float seconds) {
        br::RaceWindow::Options options;
        options.width = Width;
        options.height = Height;
        options.level = level;
        auto window = std::make_unique<br::RaceWindow>(options);
        if (!window->open()) return nullptr;
        window->EnterRace();
        window->Run(seconds);
        return window;
    }

    TestDisplay display_;
};

TEST_F(RaceScreenshotTest, TopOfTheFrameShowsTheLevelsSky) {
    // Levels take sky (level - 1) mod 3: level 1 the day sky, level 2 the dusk sky. The strip
    // between the health bar and the timer shows sky at the top of the frame.
    struct Counts {
        int day = 0;
        int dusk = 0;
    };
    std::vector<Counts> counts;
    for (int level : {1, 2}) {
        auto window = Race(level, 1.0f);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 core window on this display";
        const Pixels rgba = window->Pixels();
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(Width) * Height * 4);
        EXPECT_EQ(window->TakeGlErrors(), 0);
        Counts c;
        for (int row = 0; row < Height / 12; ++row) {
            for (int x = Width * 34 / 100; x < Width * 41 / 100; ++x) {
                const Color pixel = At(rgba, x, row);
                const float day = DistanceToSky(pixel, br::Sky::PresetMaterial(br::Sky::Day));
                const float dusk = DistanceToSky(pixel, br::Sky::PresetMaterial(br::Sky::Dusk));
                if (std::min(day, dusk) > 0.15f) continue;  // a building, not sky
                (day < dusk ? c.day : c.dusk) += 1;
            }
        }
        counts.push_back(c);
    }
    EXPECT_GT(counts[0].day, 10 * std::max(1, counts[0].dusk)) << "level 1 shows the day sky";
    EXPECT_GT(counts[1].dusk, 10 * std::max(1, counts[1].day)) << "level 2 shows the dusk sky";
}

TEST_F(RaceScreenshotTest, PausePageTitleIsDrawnInsideItsLabel) {
    auto window = Race(1, 1.0f);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 core window on this display";
    br::UIManager* ui = br::UIManager::Obj.Get();
    ASSERT_NE(ui, nullptr);
    ui->ShowPausePage();
    window->Run(0.5f);
    const Pixels rgba = window->Pixels();

    br::PausePage* page = ui->_pausepage.Get();
    ASSERT_NE(page, nullptr);
    br::Transform* box = page->transform()->Find("Box");
    ASSERT_NE(box, nullptr);
    br::Transform* title = box->Find("Title");
    ASSERT_NE(title, nullptr);
    const auto screenRect = [](br::Transform* t) {
        auto* rect = t->gameObject()->GetComponent<br::RectTransform>();
        const br::Rect r = rect->rect();
        const br::Canvas* canvas = rect->canvas();
        return br::Rect{canvas->CanvasToScreen(r.min),
                        canvas->CanvasToScreen(r.max()) - canvas->CanvasToScreen(r.min)};
    };
    const br::Rect titleRect = screenRect(title);
    const br::Rect boxRect = screenRect(box);

    // The title "PAUSED" is gold; count gold pixels inside its label and elsewhere in the box.
    int inside = 0;
    int elsewhere = 0;
    for (int row = 0; row < Height; ++row) {
        for (int x = 0; x < Width; ++x) {
            const br::Vector2 point(x + 0.5f, Height - row - 0.5f);
            if (!boxRect.Contains(point)) continue;
            const Color c = At(rgba, x, row);
            if (!(c.r > 0.8f && c.g > 0.65f && c.b < 0.4f)) continue;
            (titleRect.Contains(point) ? inside : elsewhere) += 1;
        }
    }
    EXPECT_GT(inside, 100) << "the title's text is drawn";
    EXPECT_LT(elsewhere, inside / 20) << "and nowhere else in the page's box";
}

}  // namespace
