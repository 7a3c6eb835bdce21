/*
 * Draws interface elements through the real OpenGL renderer into a window and judges them by the
 * pixels read back. SetUp opens a display and a window, connects the engine's services to it and
 * makes a canvas; without a display or a context the tests are skipped. Each test then places
 * elements in canvas units, draws a frame and compares where pixels are lit or dark with the same
 * rectangle converted to pixels. Canvas y runs upwards and pixel rows run downwards, so Box does
 * the flip.
 */
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "TestDisplay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/UiPass.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiBatcher.h"

namespace {

// A pixel rectangle, rows counted from the top as in ReadPixels.
struct PixelBox {
    int left, top, right, bottom;  // right and bottom exclusive
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Sums up the lit pixels of a frame. The sums divided by inside give the centre of the lit area,
// so inside must be checked for zero first. minX and maxX start beyond either edge, so the first
// pixel sets both.
struct Lit {
    int inside = 0;
    int outside = 0;
    double sumX = 0.0, sumY = 0.0;  // of the lit pixels inside
    int minX = 1 << 20, maxX = -1;
};

}  // namespace

// Draws interface elements alone over a black frame at 640 x 360: half the 1280 x 720
// reference, so one canvas unit is half a pixel.
class UiPassTest : public EngineTest {
protected:
    static constexpr int Width = 640;
    static constexpr int Height = 360;

    // The order matters: the window needs the display, and the renderer and pass are fetched only
    // after DrawInto has been given the window. A skip returns from here at once, leaving the
    // later pointers null, and the test body does not run.
    void SetUp() override {
        EngineTest::SetUp();
        display = std::make_unique<TestDisplay>();
        if (!display->available())
            GTEST_SKIP() << "no display for the interface drawing test: " << display->reason();
        br::WindowSettings settings;
        settings.width = Width;
        settings.height = Height;
        settings.vsync = false;
        settings.resizable = false;
        window = br::Window::Open(settings);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 core context on this display";
        ASSERT_EQ(window->width(), Width);
        br::Screen::SetResolution(Width, Height);
        DrawInto(*window);
        renderer = services().renderer();
        pass = services().uiPass();
        ASSERT_TRUE(pass->ready());
        br::GameObject* root = br::GameObject::Create("Canvas");
        canvas = root->AddComponent<br::Canvas>();
    }
    // Takes things down in reverse: the engine while its window still exists, then the window
    // while its display is still running. It also runs after a skip, when window may be null,
    // which reset allows.
    void TearDown() override {
        EngineTest::TearDown();
        window.reset();
        display.reset();
    }

    // An element anchored at the canvas's bottom left, `min` and `size` in canvas units.
    br::GameObject* Element(const std::string& name, br::Vector2 min, br::Vector2 size) {
        br::GameObject* object = br::GameObject::Create(name, canvas->transform());
        auto* rt = object->AddComponent<br::RectTransform>();
        // With both anchors and the pivot at the bottom left, the anchored position is the
        // element's own lower left corner and sizeDelta is its full size.
        rt->anchorMin = rt->anchorMax = br::Vector2(0.0f);
        rt->pivot = br::Vector2(0.0f);
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(min);
        return object;
    }

    // The canvas rectangle in pixels of the frame.
    static PixelBox Box(br::Vector2 min, br::Vector2 size) {
        const float s = static_cast<float>(Width) / 1280.0f;
        return {static_cast<int>(min.x * s), static_cast<int>(Height - (min.y + size.y) * s),
                static_cast<int>((min.x + size.x) * s), static_cast<int>(Height - min.y * s)};
    }

    std::vector<std::uint8_t> Draw() {
        // No camera is passed, so there is no scene behind the elements.
        renderer->Render(nullptr, Width, Height);
        EXPECT_EQ(renderer->TakeErrorCount(), 0);
        return window->ReadPixels();
    }

    // Sorts every lit pixel of the frame into inside or outside the box, so a test can also see
    // drawing that spills over.
    static Lit Count(const std::vector<std::uint8_t>& rgba, const PixelBox& box) {
        Lit lit;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * Width + x) * 4];
                // A pixel counts as lit when its three channels add up to 60 or more out of 765,
                // which leaves out black and very faint edges.
                if (p[0] + p[1] + p[2] < 60) continue;
                if (!box.Contains(x, y)) {
                    ++lit.outside;
                    continue;
                }
                ++lit.inside;
                lit.sumX += x;
                lit.sumY += y;
                lit.minX = std::min(lit.minX, x);
                lit.maxX = std::max(lit.maxX, x);
            }
        }
        return lit;
    }

    std::unique_ptr<TestDisplay> display;
    std::unique_ptr<br::Window> window;
    // These three are borrowed from the engine and are not to be used after EngineTest::TearDown.
    br::GlRenderer* renderer = nullptr;
    br::UiPass* pass = nullptr;
    br::Canvas* canvas = nullptr;
};

TEST_F(UiPassTest, LabelTextIsDrawnInsideItsRectWhereItsAlignmentPutsIt) {
    if (!pass->textReady()) GTEST_SKIP() << "no DejaVu font (fonts-dejavu-core) for text";
    struct Case {
        br::TextAnchor alignment;
        double fx, fy;  // expected centre of the ink as fractions of the rect, y from the top
    };
    const Case cases[] = {{br::TextAnchor::UpperLeft, 0.25, 0.25},
                          {br::TextAnchor::MiddleCenter, 0.5, 0.5},
                          {br::TextAnchor::LowerRight, 0.75, 0.75}};
    const br::Vector2 min(300.0f, 200.0f), size(600.0f, 300.0f);
    for (const Case& c : cases) {
        br::GameObject* object = Element("Label", min, size);
        auto* label = object->AddComponent<br::Text>();
        label->text = "Level 12";
        label->fontSize = 60;
        label->color = br::Color{1.0f, 1.0f, 1.0f, 1.0f};
        label->alignment = c.alignment;

        const PixelBox box = Box(min, size);
        const Lit lit = Count(Draw(), box);
        SCOPED_TRACE(static_cast<int>(c.alignment));
        EXPECT_GT(lit.inside, 150) << "the label's text shows inside its rect";
        EXPECT_EQ(lit.outside, 0) << "and nothing outside it";
        if (lit.inside > 0) {
            // Turns the mean pixel position into a fraction of the rect, to compare with fx and
            // fy. The rect is 300 x 150 pixels, so the tolerance of 0.2 allows 60 across and 30
            // down, room for the shape of the letters.
            const double cx = (lit.sumX / lit.inside - box.left) / (box.right - box.left);
            const double cy = (lit.sumY / lit.inside - box.top) / (box.bottom - box.top);
            EXPECT_NEAR(cx, c.fx, 0.2);
            EXPECT_NEAR(cy, c.fy, 0.2);
        }
        // The label is destroyed and a frame of no length is run so that it is gone before the
        // next case draws in the same place.
        br::Engine::Get().Destroy(object);
        br::Engine::Get().Frame(0.0f);
    }
}

TEST_F(UiPassTest, ImageFillsTheExpectedPartOfItsRect) {
    struct Case {
        br::Image::FillMethod method;
        int origin;
        float amount;
        double litFraction;
        double centreX;  // of the lit part, as a fraction of the rect width
    };
    // The centre follows from the fill: 0.6 from the right covers 0.4 to 1.0 of the width, so its
    // middle is 0.7. Without a fill method the amount of 0.3 is ignored and the whole rect is lit.
    // A quarter turn clockwise from the bottom covers the lower left quarter, with its middle at
    // 0.25.
    const Case cases[] = {
        {br::Image::FillMethod::Horizontal, br::Image::Left, 0.25f, 0.25, 0.125},
        {br::Image::FillMethod::Horizontal, br::Image::Right, 0.6f, 0.6, 0.7},
        {br::Image::FillMethod::None, 0, 0.3f, 1.0, 0.5},
        // Clockwise from the top for half a turn: the right half.
        {br::Image::FillMethod::Radial360, br::Image::Origin360Top, 0.5f, 0.5, 0.75},
        {br::Image::FillMethod::Radial360, br::Image::Origin360Bottom, 0.25f, 0.25, 0.25},
    };
    const br::Vector2 min(200.0f, 100.0f), size(800.0f, 400.0f);
    for (const Case& c : cases) {
        br::GameObject* object = Element("Bar", min, size);
        auto* image = object->AddComponent<br::Image>();
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);

        const PixelBox box = Box(min, size);
        const Lit lit = Count(Draw(), box);
        const int area = (box.right - box.left) * (box.bottom - box.top);
        // Packs the method and origin into one number, to tell the cases apart in a failure
        // message.
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        EXPECT_EQ(lit.outside, 0);
        // The rect is 400 x 200 pixels, or 80000, so the tolerance of 0.02 allows 1600 pixels for
        // edges.
        EXPECT_NEAR(static_cast<double>(lit.inside) / area, c.litFraction, 0.02);
        if (lit.inside > 0) {
            const double cx = (lit.sumX / lit.inside - box.left) / (box.right - box.left);
            EXPECT_NEAR(cx, c.centreX, 0.03);
        }
        br::Engine::Get().Destroy(object);
        br::Engine::Get().Frame(0.0f);
    }
}

TEST_F(UiPassTest, ToastShowsAtTheBottomCentreOverTheCanvas) {
    if (!pass->textReady()) GTEST_SKIP() << "no DejaVu font (fonts-dejavu-core) for text";
    // A full-screen white panel: the toast's dark box must cover it.
    auto* panel = Element("Panel", br::Vector2(0.0f), br::Vector2(1280.0f, 720.0f))
                      ->AddComponent<br::Image>();
    panel->color = br::Color{1.0f, 1.0f, 1.0f, 1.0f};
    br::Toast::Show("Sorry videos not available ", 5.0f);
    const auto rgba = Draw();
    // The limits start the wrong way round, so the first dark pixel sets all four.
    int dark = 0, darkMinX = Width, darkMaxX = 0, darkMinY = Height, darkMaxY = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * Width + x) * 4];
            // The panel fills the frame with white, so a pixel with little red must come from
            // something drawn over it.
            if (p[0] > 100) continue;
            ++dark;
            darkMinX = std::min(darkMinX, x);
            darkMaxX = std::max(darkMaxX, x);
            darkMinY = std::min(darkMinY, y);
            darkMaxY = std::max(darkMaxY, y);
        }
    }
    ASSERT_GT(dark, 500);
    // The middle of the dark area is compared, so the test does not depend on how wide the message
    // makes the box.
    EXPECT_NEAR((darkMinX + darkMaxX) / 2.0, Width / 2.0, 3.0) << "centred";
    EXPECT_GT(darkMinY, Height / 2) << "in the lower half";
    EXPECT_LT(darkMaxY, Height - 10) << "above the bottom edge";
}

TEST_F(UiPassTest, PressedButtonDrawsDarkerUntilReleased) {
    br::GameObject* object =
        Element("Button", br::Vector2(400.0f, 200.0f), br::Vector2(400.0f, 200.0f));
    object->AddComponent<br::Image>()->color = br::Color{0.2f, 0.8f, 0.3f, 1.0f};
    auto* button = object->AddComponent<br::Button>();
    // Reads the green byte at the middle of the frame. That is canvas point (640, 360), which is
    // not the button's centre but lies within its 400 to 800 by 200 to 400.
    const auto greenAtCentre = [this] {
        const auto rgba = Draw();
        return static_cast<int>(
            rgba[(static_cast<std::size_t>(Height / 2) * Width + Width / 2) * 4 + 1]);
    };
    br::Engine::Get().Frame(0.016f);
    const int normal = greenAtCentre();

    // Screen pixels of the button's centre: canvas (600, 300) at half scale.
    script.MovePointer(br::Vector2(300.0f, 150.0f));
    script.PressPointer();
    // The press is only taken up when a frame runs, so each change of the pointer needs one before
    // drawing.
    br::Engine::Get().Frame(0.016f);
    ASSERT_TRUE(button->pressed());
    const int held = greenAtCentre();
    script.ReleasePointer();
    br::Engine::Get().Frame(0.016f);
    const int released = greenAtCentre();

    // A green of 0.8 is 204 out of 255. The held colour is that value times the shade, and after
    // release it must return to exactly the first reading.
    EXPECT_NEAR(normal, 204, 2);
    EXPECT_NEAR(held, 204 * br::UiBatcher::PressedShade, 3);
    EXPECT_EQ(released, normal);
}
