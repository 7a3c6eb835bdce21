#pragma once

namespace br {

// The window's size in pixels and its full-screen switch. The window front-end writes them
// when the window changes; headless runs keep the 1280 x 720 default.
class Screen {
public:
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    static int width();
    static int height();
    // Sizes below one pixel (a minimised window) count as one pixel.
    static void SetResolution(int width, int height);
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    // Back to the launch defaults.
    static void Reset();
};

}  // namespace br
