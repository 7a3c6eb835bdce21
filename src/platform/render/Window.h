#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace br {

struct WindowSettings {
    std::string title = "Bus Race";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool resizable = true;
    // A window that is never shown (off-screen tools); the GL context still works.
    bool hidden = false;
};

// The desktop window with its OpenGL 3.3 core context.
class Window {
public:
    // Raw SDL events pass through as `const SDL_Event*`, so input code can read them without
    // this header naming SDL.
    using EventHandler = std::function<void(const void* sdlEvent)>;

    // Opens the window and makes its context current; null (with a log line) on failure.
    static std::unique_ptr<Window> Open(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size of the drawable area in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    void SetSize(int width, int height);

    // Borderless full screen on the current display, or back to the windowed size. Where no
    // window manager carries the request out (a bare X server), the window itself is made
    // to cover the display. The drawable size is read again after every switch.
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    void SetVsync(bool vsync);

    // Handles window events (quit, focus, resize) and hands every event to the handler.
    void PollEvents(const EventHandler& handler = {});
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    bool focused() const { return focused_; }
    // Called with true on gaining and false on losing focus.
    std::function<void(bool)> onFocusChanged;
    // Called with the new drawable size.
    std::function<void(int, int)> onResized;

    void SwapBuffers();
    // The back buffer as RGBA8, rows from the top.
    std::vector<std::uint8_t> ReadPixels() const;
    // Writes the back buffer as a PNG; false (with a log line) on failure.
    bool SaveScreenshot(const std::string& path) const;

    // "renderer / version" of the GL context, for logs.
    std::string glDescription() const;
    // The SDL window underneath (an SDL_Window*), for platform helpers such as X11Display.
    void* nativeHandle() const { return window_; }

    // Reads the drawable size again from the window (the X server's size where there is one).
    void RefreshSize();

private:
    Window() = default;
    // Full screen without a window manager: a borderless window over the whole display, and
    // back to where it was.
    void CoverScreen(bool cover);

    void* window_ = nullptr;   // SDL_Window
    void* context_ = nullptr;  // SDL_GLContext
    int width_ = 0;
    int height_ = 0;
    bool fullscreen_ = false;
    // Full screen by CoverScreen, and the window's place and size to go back to.
    bool coversByHand_ = false;
    struct {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    } restore_;
    bool quitRequested_ = false;
    bool focused_ = true;
};

}  // namespace br
