/*
 * Checks where elements end up on a canvas designed for 1280 x 720, and how much of an image its
 * fill amount leaves. The layout tests set a window size or a parent transform, then compare the
 * resulting rectangles in canvas units with values worked out by hand. No frame is stepped, so
 * scale, size and rectangles must be current as soon as they are read. The fill tests need no
 * canvas, because they work on the image's own amount and a rectangle passed in.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"

namespace br {
namespace {

using LayoutTest = UiFixture;

// Compares with a small tolerance, because scale factors such as the square root of 2 leave
// rounding errors in the rectangles.
void ExpectRect(const Rect& actual, Vector2 min, Vector2 size) {
    EXPECT_NEAR(actual.min.x, min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, min.y, 1e-3f);
    EXPECT_NEAR(actual.size.x, size.x, 1e-3f);
    EXPECT_NEAR(actual.size.y, size.y, 1e-3f);
}

TEST_F(LayoutTest, CanvasMatchesWidthAndHeightInLogSpace) {
    struct Case {
        int width, height;
        float scale;
    };
    // The scale is the geometric mean of the width and height ratios. 2560 x 720 has ratios 2 and
    // 1, giving about 1.414 where a plain average would give 1.5. 1024 x 768 has 0.8 and 1.067,
    // giving about 0.924.
    const std::vector<Case> cases = {
        {1280, 720, 1.0f},
        {1920, 1080, 1.5f},
        {640, 360, 0.5f},
        {1024, 768, std::sqrt((1024.0f / 1280.0f) * (768.0f / 720.0f))},
        {2560, 720, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        // The canvas grows as the scale shrinks: 1024 x 768 pixels become about 1108.5 x 831.4
        // units.
        EXPECT_NEAR(canvas->size().x, c.width / c.scale, 1e-3f);
        EXPECT_NEAR(canvas->size().y, c.height / c.scale, 1e-3f);
        const Vector2 screen(300.0f, 200.0f);
        const Vector2 back = canvas->CanvasToScreen(canvas->ScreenToCanvas(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-3f);
        EXPECT_NEAR(back.y, screen.y, 1e-3f);
    }
    canvas->matchWidthOrHeight = 0.0f;  // follow the width only
    Screen::SetResolution(2560, 720);
    // The width ratio alone counts, 2560 / 1280 = 2.
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-5f);
    Screen::SetResolution(0, 0);  // a minimised window does not divide by zero
    EXPECT_GT(canvas->scaleFactor(), 0.0f);
}

TEST_F(LayoutTest, AnchorsAndPivotLayOutOnAnyWindow) {
    struct Case {
        std::string name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
        // A function rather than a fixed rectangle, because the canvas size in units changes with
        // the window's shape.
        std::function<Rect(Vector2 canvasSize)> expected;
    };
    const std::vector<Case> cases = {
        {"inset stretch",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -20},
         {0, 0},
         [](Vector2 s) {
             // sizeDelta is added to the span between the anchors, so -40 and -20 shrink the full
             // canvas, and the centred pivot splits that into 20 and 10 on each side.
             return Rect{{20, 10}, s - Vector2(40, 20)};
         }},
        {"bottom right corner",
         {1, 0},
         {1, 0},
         {1, 0},
         {200, 80},
         {-10, 10},
         [](Vector2 s) {
             // The pivot is the element's own bottom right corner, placed at x = s.x - 10; the
             // width of 200 puts the left edge at s.x - 210.
             return Rect{{s.x - 210, 10}, {200, 80}};
         }},
        {"centred, raised",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 40},
         {0, 50},
         [](Vector2 s) {
             // The centre is raised by 50 and half the height is 20, so the bottom edge is 30
             // above the middle.
             return Rect{{s.x / 2 - 50, s.y / 2 + 30}, {100, 40}};
         }},
        {"top bar",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 60},
         {0, 0},
         [](Vector2 s) {
             return Rect{{0, s.y - 60}, {s.x, 60}};
         }},
        {"left column",
         {0, 0},
         {0, 1},
         {0, 0.5f},
         {150, -100},
         {20, 0},
         [](Vector2 s) {
             // Stretched vertically only: the height loses 100, half at each end, while x is a
             // plain offset of 20.
             return Rect{{20, 50}, {150, s.y - 100}};
         }},
    };
    // The first two windows share a shape and give the same 1280 x 720 canvas at different scales;
    // the third changes the canvas size itself.
    const std::vector<std::pair<int, int>> windows = {{1280, 720}, {1920, 1080}, {1024, 768}};
    for (const auto& [width, height] : windows) {
        Screen::SetResolution(width, height);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + " at " + std::to_string(width) + "x" + std::to_string(height));
            GameObject* object = GameObject::Create(c.name, canvas->transform());
            auto* rect = object->AddComponent<RectTransform>();
            rect->anchorMin = c.anchorMin;
            rect->anchorMax = c.anchorMax;
            rect->pivot = c.pivot;
            rect->sizeDelta = c.sizeDelta;
            rect->SetAnchoredPosition(c.position);
            const Rect expected = c.expected(canvas->size());
            ExpectRect(rect->rect(), expected.min, expected.size);
            EXPECT_EQ(rect->canvas(), canvas);
        }
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsPositionAndScale) {
    RectTransform* panel = Element(canvas->transform(), "Panel", {0, 0}, {400, 200});
    panel->anchorMin = panel->anchorMax = panel->pivot = Vector2(0.5f);
    panel->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
    // The scale works about the pivot at (640, 360): 800 x 400 around that point starts at (240,
    // 160).
    ExpectRect(panel->rect(), {240, 160}, {800, 400});

    // A plain object between panel and child passes the panel's rectangle through.
    GameObject* group = GameObject::Create("Group", panel->transform());
    RectTransform* child = Element(group->transform(), "Child", {-10, -10}, {50, 50});
    child->anchorMin = child->anchorMax = child->pivot = Vector2(1.0f);
    // The panel's top right corner is (1040, 560). Its scale of 2 doubles the child's offset of 10
    // to 20 and its size of 50 to 100, so the child starts at (920, 440).
    ExpectRect(child->rect(), {1040 - 20 - 100, 560 - 20 - 100}, {100, 100});

    // Moving the Transform (as a tween does) moves the element in canvas units.
    panel->transform()->SetLocalPosition(Vector3(0.0f, 1000.0f, 0.0f));
    EXPECT_EQ(panel->anchoredPosition(), Vector2(0.0f, 1000.0f));
    // The panel's own scale does not multiply its own position: 160 + 1000 = 1160, and the child
    // rises by the same 1000.
    ExpectRect(panel->rect(), {240, 1160}, {800, 400});
    ExpectRect(child->rect(), {920, 1440}, {100, 100});

    // Outside any canvas there is nothing to lay out against.
    RectTransform* loose = Element(nullptr, "Loose", {5, 5}, {10, 10});
    EXPECT_EQ(loose->canvas(), nullptr);
    ExpectRect(loose->rect(), {5, 5}, {10, 10});
}

TEST_F(LayoutTest, FillAmountIsClamped) {
    struct Case {
        float set, expected;
    };
    // NaN needs its own case, since every ordered comparison with it is false and a clamp made
    // only of those would let it through.
    const std::vector<Case> cases = {{0.3f, 0.3f},
                                     {-0.5f, 0.0f},
                                     {1.7f, 1.0f},
                                     {0.0f, 0.0f},
                                     {1.0f, 1.0f},
                                     {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                     {std::numeric_limits<float>::infinity(), 1.0f}};
    Image* image = GameObject::Create("Bar")->AddComponent<Image>();
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    for (const Case& c : cases) {
        image->SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.expected) << c.set;
    }
    // The operation the automation driver calls goes through the same clamp.
    const OperationValue arg = 4.0f;
    // The operation is looked up by name and takes its arguments as a span, here of one value.
    image->Operations().Find("SetFillAmount")->invoke(*image, std::span(&arg, 1));
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(LayoutTest, HorizontalAndVerticalFillsCutTheRectangle) {
    Image* image = GameObject::Create("Bar")->AddComponent<Image>();
    const Rect full{{100, 50}, {200, 40}};
    image->SetFillAmount(0.25f);
    EXPECT_EQ(image->FilledRect(full), full);  // no fill method: drawn whole

    image->fillMethod = Image::FillMethod::Horizontal;
    ExpectRect(image->FilledRect(full), {100, 50}, {50, 40});
    image->fillOrigin = Image::Right;
    // The quarter is kept at the right end: 100 + 200 - 50 = 250.
    ExpectRect(image->FilledRect(full), {250, 50}, {50, 40});

    image->fillMethod = Image::FillMethod::Vertical;
    image->fillOrigin = Image::Top;
    // A quarter of the height is 10, kept at the top: 50 + 40 - 10 = 80.
    ExpectRect(image->FilledRect(full), {100, 80}, {200, 10});
}

}  // namespace
}  // namespace br
