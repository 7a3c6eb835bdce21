#include "platform/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/X11Display.h"

namespace br {

namespace {

// Under the leak checker only: the graphics driver is a library that the GL layer loads and
// unloads by itself, and a report about memory it left behind cannot name it once it is gone.
// Keeping it mapped lets the checked-in suppression file name it.
void KeepGraphicsDriverMapped() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

namespace {
SDL_Window* AsSdl(void* window) {
    return static_cast<SDL_Window*>(window);
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Errorf("--- no video: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Full screen is switched on once the window is open, where it can tell how.

    std::unique_ptr<Window> window(new Window());
    window->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (!window->window_) {
        Log::Errorf("--- window could not be opened: {}", SDL_GetError());
        return nullptr;  // the destructor releases the video subsystem
    }
    window->context_ = SDL_GL_CreateContext(AsSdl(window->window_));
    if (!window->context_) {
        Log::Errorf("--- no OpenGL 3.3 core context: {}", SDL_GetError());
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(AsSdl(window->window_), window->context_);
    KeepGraphicsDriverMapped();
    window->SetVsync(settings.vsync);
    window->RefreshSize();
    if (settings.fullscreen) window->SetFullscreen(true);
    Log::Infof("--- window {}x{}, {}", window->width_, window->height_, window->glDescription());
    return window;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(AsSdl(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetSize(int width, int height) {
    if (fullscreen_) return;
    SDL_SetWindowSize(AsSdl(window_), width, height);
    RefreshSize();
}

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == fullscreen_) return;
    // Without a window manager nobody carries out a full-screen request (the window would
    // keep its size while SDL reports the screen's), so the window covers the screen itself.
    if (fullscreen ? X11Display::LacksWindowManager(window_) : coversByHand_) {
        CoverScreen(fullscreen);
    } else if (SDL_SetWindowFullscreen(AsSdl(window_),
                                       fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Errorf("--- full screen switch failed: {}", SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
    RefreshSize();
}

void Window::CoverScreen(bool cover) {
    SDL_Window* window = AsSdl(window_);
    if (cover) {
        SDL_GetWindowPosition(window, &restore_.x, &restore_.y);
        SDL_GetWindowSize(window, &restore_.width, &restore_.height);
        // The X server's own screen size; SDL's idea of the display can lag behind it.
        SDL_Rect bounds{0, 0, 0, 0};
        if (!X11Display::ScreenSize(window_, bounds.w, bounds.h) &&
            SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds) != 0) {
            Log::Errorf("--- full screen switch failed: {}", SDL_GetError());
            return;
        }
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
    } else {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, restore_.width, restore_.height);
        SDL_SetWindowPosition(window, restore_.x, restore_.y);
    }
    coversByHand_ = cover;
}

void Window::SetVsync(bool vsync) {
    // Adaptive sync first, then plain vsync; some drivers support neither and that is fine.
    if (vsync) {
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
}

void Window::PollEvents(const EventHandler& handler) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quitRequested_ = true;
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST: {
                    const bool gained = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    if (gained != focused_) {
                        focused_ = gained;
                        if (onFocusChanged) onFocusChanged(gained);
                    }
                    break;
                }
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    const int oldWidth = width_, oldHeight = height_;
                    RefreshSize();
                    if ((width_ != oldWidth || height_ != oldHeight) && onResized) {
                        onResized(width_, height_);
                    }
                    break;
                }
                default:
                    break;
            }
        }
        if (handler) handler(&event);
    }
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(AsSdl(window_));
}

std::vector<std::uint8_t> Window::ReadPixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * 4);
    if (pixels.empty()) return pixels;
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run from the bottom; pictures run from the top.
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* top = pixels.data() + y * row;
        std::uint8_t* bottom = pixels.data() + (height_ - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return pixels;
}

bool Window::SaveScreenshot(const std::string& path) const {
    std::vector<std::uint8_t> pixels = ReadPixels();
    if (pixels.empty()) {
        Log::Errorf("--- screenshot {} skipped: the window has no size", path);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        Log::Errorf("--- screenshot {} failed: {}", path, SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        Log::Errorf("--- screenshot {} could not be written: {}", path, IMG_GetError());
        return false;
    }
    Log::Infof("--- screenshot written to {}", path);
    return true;
}

std::string Window::glDescription() const {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + " / " + (version ? version : "?");
}

void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(AsSdl(window_), &width_, &height_);
    // The X server's size is the truth where SDL's bookkeeping can drift from it; X has no
    // scaling, so its window size is the drawable size.
    int width = 0;
    int height = 0;
    if (X11Display::ServerSize(window_, width, height) && width > 0 && height > 0) {
        width_ = width;
        height_ = height;
    }
}

}  // namespace br
