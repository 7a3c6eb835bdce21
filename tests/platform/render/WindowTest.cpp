#include "platform/render/Window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "TestDisplay.h"
#include "platform/render/X11Display.h"

namespace {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Size& size) {
    return out << size.width << "x" << size.height;
}

// A real window on the test's display: a private Xvfb with no window manager when the session
// has no display, which is where a full-screen request goes unanswered.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display_.available()) GTEST_SKIP() << "no display: " << display_.reason();
        br::WindowSettings settings;
        settings.width = 800;
        settings.height = 600;
        settings.vsync = false;
        window_ = br::Window::Open(settings);
        if (!window_) GTEST_SKIP() << "no OpenGL 3.3 core context on this display";
        // The screen as the X server has it; the display's bounds elsewhere.
        if (!br::X11Display::ScreenSize(window_->nativeHandle(), screen_.width, screen_.height)) {
            SDL_Rect bounds;
            ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
            screen_ = Size{bounds.w, bounds.h};
        }
    }

    Size Drawable() const { return Size{window_->width(), window_->height()}; }
    // The size the X server gives the window; the drawable's when not on X.
    Size Server() const {
        Size size = Drawable();
        br::X11Display::ServerSize(window_->nativeHandle(), size.width, size.height);
        return size;
    }
    // Handles window events until the window reaches `wanted`, for up to two seconds: a window
    // manager answers a switch a moment later.
    void Settle(Size wanted) {
        for (int i = 0; i < 200 && !(Drawable() == wanted && Server() == wanted); ++i) {
            window_->PollEvents();
            SDL_Delay(10);
        }
    }

    TestDisplay display_;
    std::unique_ptr<br::Window> window_;
    Size screen_;
};

TEST_F(WindowTest, FullScreenSwitchesGiveTheDrawableTheWindowsTrueSize) {
    EXPECT_EQ(Drawable(), (Size{800, 600}));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        window_->SetFullscreen(true);
        Settle(screen_);
        EXPECT_TRUE(window_->fullscreen());
        EXPECT_EQ(Drawable(), screen_);
        EXPECT_EQ(Server(), Drawable()) << "the frame is drawn at the window's own size";

        window_->SetFullscreen(false);
        Settle(Size{800, 600});
        EXPECT_FALSE(window_->fullscreen());
        EXPECT_EQ(Drawable(), (Size{800, 600}));
        EXPECT_EQ(Server(), Drawable());
    }
}

TEST_F(WindowTest, AWindowOpenedFullScreenCoversTheScreen) {
    // Opened beside the first, so the video system stays up between the two.
    const std::unique_ptr<br::Window> first = std::move(window_);
    br::WindowSettings settings;
    settings.width = 640;
    settings.height = 480;
    settings.vsync = false;
    settings.fullscreen = true;
    window_ = br::Window::Open(settings);
    ASSERT_NE(window_, nullptr);
    Settle(screen_);
    EXPECT_EQ(Drawable(), screen_);
    EXPECT_EQ(Server(), screen_);
    window_->SetFullscreen(false);
    Settle(Size{640, 480});
    EXPECT_EQ(Drawable(), (Size{640, 480}));
}

}  // namespace
