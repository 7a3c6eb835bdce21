/*
 * Draws real races in a window and checks the pixels and the layout against the live scene. Each
 * fixture's Race opens a window, enters the race and runs it for some seconds; a test then changes
 * something through the game's objects, draws again and reads the frame back. Expected colours and
 * boxes mostly come from the scene's own materials and rects. Pixel rows count from the top while
 * interface rects count from the bottom, so comparing them takes a flip. Without a display or an
 * OpenGL 3.3 window the tests skip instead of failing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "MenuLayout.h"
#include "RaceWindow.h"
#include "TestDisplay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sky.h"
#include "platform/render/UiTextCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/OnScreenControls.h"
#include "race/ChaseCamera.h"
#include "race/IngameManager.h"
#include "race/LevelCompletePage.h"
#include "race/PausePage.h"
#include "race/UIManager.h"

// Facts about real race frames drawn under Xvfb, not golden pixels.
namespace {

using br::Color;
using Pixels = std::vector<std::uint8_t>;

// RaceScreenshotTest opens its windows at this size, and At uses Width as the row stride, so the
// two must agree.
constexpr int Width = 640;
constexpr int Height = 360;

// Row 0 is the top of the frame. Four bytes a pixel: x = 10, row = 2 starts at byte (2 * 640 + 10)
// * 4 = 5160. The stored alpha is ignored.
Color At(const Pixels& rgba, int x, int row) {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(row) * Width + x) * 4];
    return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
}

// How far a colour is from the gradient between a sky's top and horizon colours.
float DistanceToSky(Color c, const br::SkyMaterial& sky) {
    const br::Vector3 p(c.r, c.g, c.b);
    const br::Vector3 a(sky.top.r, sky.top.g, sky.top.b);
    const br::Vector3 b(sky.horizon.r, sky.horizon.g, sky.horizon.b);
    // Projects the colour onto the line from top to horizon and clamps it to the segment: a colour
    // halfway between them gets t = 0.5 and distance 0. The two sky colours must differ, or the
    // division is by zero.
    const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
    return glm::length(p - (a + (b - a) * t));
}

class RaceScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the bodies can count on a display.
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
        // Null tells the test to skip; GTEST_SKIP returns from a void function, so it has to stand
        // in the test body and not here.
        if (!window->open()) return nullptr;
        window->EnterRace();
        window->Run(seconds);
        return window;
    }

    // A fixture member outlives the windows, which are locals of the test bodies.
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
        // Checked with ASSERT before At indexes into the buffer.
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(Width) * Height * 4);
        EXPECT_EQ(window->TakeGlErrors(), 0);
        Counts c;
        // The strip is rows 0 to 29 and columns 217 to 261, 1350 pixels in all.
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
    // max(1, ...) keeps the bound above zero: with no dusk pixels the day sky still needs more
    // than 10, and with 20 it needs more than 200.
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
    // No frame runs between this read and the rects measured below, so both describe the same
    // moment.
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
        // Both corners are converted and then subtracted, which gives the size in screen pixels
        // whatever the canvas scale.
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
            // The pixel's centre, flipped to count from the bottom: row 0 lies at y = 359.5 and
            // row 359 at 0.5.
            const br::Vector2 point(x + 0.5f, Height - row - 0.5f);
            if (!boxRect.Contains(point)) continue;
            const Color c = At(rgba, x, row);
            // Gold is strong red and green with little blue: (1.0, 0.8, 0.2) passes, while white
            // fails on its blue.
            if (!(c.r > 0.8f && c.g > 0.65f && c.b < 0.4f)) continue;
            (titleRect.Contains(point) ? inside : elsewhere) += 1;
        }
    }
    EXPECT_GT(inside, 100) << "the title's text is drawn";
    // One stray pixel in twenty is the limit: 400 gold pixels inside allow at most 19 elsewhere in
    // the box.
    EXPECT_LT(elsewhere, inside / 20) << "and nowhere else in the page's box";
}

// The HUD and the result pages at the three window shapes a player may have: wide, squarer
// and tall.
struct Size {
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Size's namespace;
// parameters then print as 1280x720 instead of raw bytes.
void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

class RaceHudScreenshotTest : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        if (!display_.available())
            GTEST_SKIP() << "no display for the window test: " << display_.reason();
    }

    // Works like the other fixture's Race, but takes the window size from the test parameter and
    // can also start the race mode, with its own HUD and result page.
    std::unique_ptr<br::RaceWindow> Race(int level, bool race, float seconds) {
        br::RaceWindow::Options options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.level = level;
        options.race = race;
        auto window = std::make_unique<br::RaceWindow>(options);
        if (!window->open()) return nullptr;
        window->EnterRace();
        window->Run(seconds);
        return window;
    }

    // A pixel of the last frame, x from the left and y from the bottom as the interface counts.
    Color PixelAt(const Pixels& rgba, int x, int y) const {
        // Undoes the bottom-up count: in a window 720 high, y = 0 is row 719. The stride below is
        // the parameter's width, not the constant Width.
        const int row = GetParam().height - 1 - y;
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(row) * GetParam().width + x) * 4];
        return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    }

    // The object needs a RectTransform under a canvas, as neither is checked here.
    static br::Rect ScreenRect(const br::GameObject& object) {
        auto* rect = object.GetComponent<br::RectTransform>();
        const br::Canvas* canvas = rect->canvas();
        const br::Vector2 min = canvas->CanvasToScreen(rect->rect().min);
        return br::Rect{min, canvas->CanvasToScreen(rect->rect().max()) - min};
    }

    TestDisplay display_;
};

TEST_P(RaceHudScreenshotTest, HudBoxesStayApartAndLabelsStayInside) {
    struct State {
        const char* name;
        int level;
        bool race;
        float seconds;
        bool arrows;
    };
    // The first level's help is up for its first seconds; a race counts down first and shows
    // its progress bar instead of the timer and the health bar.
    for (const State& state :
         {State{"help", 1, false, 1.0f, false}, State{"driving", 2, false, 6.0f, false},
          State{"arrows", 2, false, 6.0f, true}, State{"race count-down", 1, true, 1.0f, false},
          State{"race", 1, true, 7.0f, true}}) {
        SCOPED_TRACE(state.name);
        auto window = Race(state.level, state.race, state.seconds);
        // The skip leaves the whole test, not just this state.
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 core window on this display";
        // Declared after the window, so it is destroyed while the window still exists.
        br::UiTextCache text;
        ASSERT_TRUE(text.ready());
        if (state.arrows) {
            br::UIManager::Obj->ChangeSteer();
            // Gives the changed controls a few frames before the layout is checked.
            window->Run(0.2f);
        }
        // ADD_FAILURE does not stop the test, so every problem of every state is reported in one
        // run.
        for (const std::string& problem : br::CheckHudLayout(text)) ADD_FAILURE() << problem;
        EXPECT_EQ(window->TakeGlErrors(), 0);
    }
}

TEST_P(RaceHudScreenshotTest, SteeringWheelTurnsAboutItsCentre) {
    // The red mark on top of the rim goes round the wheel's centre as the wheel turns, and
    // the wheel never leaves its place.
    auto window = Race(1, false, 1.0f);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 core window on this display";
    br::GameObject* wheel = br::GameObject::Find("SteeringWheel");
    ASSERT_NE(wheel, nullptr);
    auto* controls = br::IngameManager::Obj->Controlls->GetComponent<br::OnScreenControls>();
    // Measured once, before any turn, and used for all the angles, so a wheel that drifted would
    // carry its mark away from the expected circle.
    const br::Rect area = ScreenRect(*wheel);
    const float radius = area.size.x * 0.5f;
    for (const float angle : {0.0f, 60.0f, -90.0f, 150.0f}) {
        SCOPED_TRACE(angle);
        controls->SetWheelAngle(angle);
        window->Frame();
        // Read back from the transform, so the picture is compared with the rotation the scene
        // really has. The sign is turned because z grows anticlockwise, while the mark's angle
        // below is measured clockwise.
        const float drawn = -wheel->transform()->eulerAngles().z;
        const Pixels rgba = window->Pixels();
        br::Vector2 sum(0.0f);
        int marks = 0;
        for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max().y); ++y) {
            for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max().x); ++x) {
                const Color c = PixelAt(rgba, x, y);
                if (c.r > 0.7f && c.g < 0.3f && c.b < 0.3f) {
                    // Adds up pixel centres; the sum divided by the count is the middle of the
                    // mark.
                    sum += br::Vector2(x + 0.5f, y + 0.5f);
                    ++marks;
                }
            }
        }
        // As an ASSERT this also guards the division by marks below.
        ASSERT_GT(marks, 10) << "the mark is drawn inside the wheel's own box";
        const br::Vector2 mark = sum / static_cast<float>(marks) - area.center();
        // The mark must sit between 0.77 and 1.01 of the wheel's radius from its centre.
        EXPECT_NEAR(glm::length(mark), 0.89f * radius, 0.12f * radius);
        // Turning right (a positive angle) takes the mark clockwise from the top.
        const float markAngle = glm::degrees(std::atan2(mark.x, mark.y));
        // Wraps the difference into -180 to 180, so that whole turns do not count: a mark at 60
        // with drawn = -300 gives 900, which leaves 180 after fmod and ends as 0.
        float difference = std::fmod(markAngle - drawn + 540.0f, 360.0f) - 180.0f;
        EXPECT_NEAR(difference, 0.0f, 8.0f) << "mark at " << markAngle << " degrees";
    }
}

TEST_P(RaceHudScreenshotTest, RaceResultPageNamesTheWinner) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        auto window = Race(1, true, 1.0f);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 core window on this display";
        br::UiTextCache text;
        (won ? br::LevelCompletePage::IsPlayerFirst : br::LevelCompletePage::IsAiFirst) = true;
        // The winner's flag is set before the page is shown, as the title and reward checked below
        // depend on it.
        br::UIManager::Obj->ShowLevelComplete();
        window->Run(0.5f);
        br::LevelCompletePage* page = br::LevelCompletePage::Obj.Get();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Title_Txt->text, won ? "YOU WIN" : "YOU LOST");
        EXPECT_EQ(page->LevelScore_Txt->text, "500") << "the stake, not a dash";
        // The winner gets twice the stake of 500, the loser nothing.
        EXPECT_EQ(page->RaceReward_Txt->text, won ? "1000" : "0");
        for (const std::string& problem : br::CheckMenuLayout(text)) ADD_FAILURE() << problem;
        // The title is drawn in its colour inside its own box.
        const Pixels rgba = window->Pixels();
        const br::Rect title = ScreenRect(*page->Title_Txt->gameObject());
        const Color colour = page->Title_Txt->color;
        int inside = 0;
        for (int y = static_cast<int>(title.min.y); y < static_cast<int>(title.max().y); ++y) {
            for (int x = static_cast<int>(title.min.x); x < static_cast<int>(title.max().x); ++x) {
                const Color c = PixelAt(rgba, x, y);
                // The three channel differences are added up: 0.05 off in red and in green makes
                // 0.10 and counts, 0.2 off in one channel does not.
                if (std::fabs(c.r - colour.r) + std::fabs(c.g - colour.g) +
                        std::fabs(c.b - colour.b) <
                    0.15f)
                    ++inside;
            }
        }
        EXPECT_GT(inside, 150) << "the title shows";
    }
}

// Each TEST_P above runs once for every size. With no name generator given, the test names end in
// the index 0, 1 or 2.
INSTANTIATE_TEST_SUITE_P(Sizes, RaceHudScreenshotTest,
                         ::testing::Values(Size{1280, 720}, Size{800, 600}, Size{500, 700}));

TEST_F(RaceScreenshotTest, WaterLiesOverTheGrassWithoutFlicker) {
    // Level 15's first pond seen from a low angle, where two sheets at one height fight the
    // most: every frame shows water all over it, never grass.
    auto window = Race(15, 1.0f);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 core window on this display";
    br::GameObject* water = br::GameObject::Find("Water_0");
    ASSERT_NE(water, nullptr);
    br::GameObject* eye = br::GameObject::FindWithTag(br::Camera::MainCameraTag);
    // The chase camera would otherwise go on steering the view that is placed by hand below.
    eye->GetComponent<br::ChaseCamera>()->SetEnabled(false);
    const br::Vector3 pond = water->transform()->position();
    // The expected water colour comes from the pond's own material, so a new tint needs no change
    // here.
    const Color sheet = water->GetComponent<br::MeshRenderer>()->sharedMaterial()->color;
    for (const float distance : {40.0f, 90.0f}) {
        SCOPED_TRACE(distance);
        // With the eye 6 above the pond, the view meets the water at about 8 degrees from the
        // nearer place and about 4 from the farther one.
        eye->transform()->SetPosition(pond + br::Vector3(-distance, 6.0f, -6.0f));
        // Aiming comes after moving and puts the pond in the middle of the frame, where the patch
        // is read.
        eye->transform()->LookAt(pond);
        // Several frames, since sheets that fight may look right in one frame and wrong in the
        // next.
        for (int frame = 0; frame < 3; ++frame) {
            window->Frame();
            const Pixels rgba = window->Pixels();
            // A small patch around the pond's middle, where only water lies.
            int grass = 0;
            int wet = 0;
            // Rows 178 to 182 by columns 312 to 328, 85 pixels in all.
            for (int row = Height / 2 - 2; row <= Height / 2 + 2; ++row) {
                for (int x = Width / 2 - 8; x <= Width / 2 + 8; ++x) {
                    // A pixel is grass when its green leads its blue by more than 0.05 and it is
                    // also more than 0.2 from the sheet's colour, so a slightly greenish shade of
                    // the water itself still counts as wet.
                    const Color c = At(rgba, x, row);
                    const float toWater = std::fabs(c.r - sheet.r) + std::fabs(c.g - sheet.g) +
                                          std::fabs(c.b - sheet.b);
                    (c.g > c.b + 0.05f && toWater > 0.2f ? grass : wet) += 1;
                }
            }
            EXPECT_EQ(grass, 0) << wet << " water pixels";
        }
    }
}

}  // namespace
