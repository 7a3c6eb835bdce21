/*
 * Asks Xlib directly about the window behind an SDL handle. The three public queries first go
 * through X11Of, which turns the handle into a display and window id and refuses when SDL is not
 * running on X11. Sizes then come from Geometry, applied either to the window or to its root.
 * Without X11 support compiled in, each query answers false.
 */
#include "platform/render/X11Display.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace br {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
bool X11Of(void* sdlWindow, Display*& display, ::Window& window) {
    if (!sdlWindow) return false;
    SDL_SysWMinfo info;
    // SDL compares this version with its own before filling the struct, so it has to be set ahead
    // of the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info)) return false;
    // One SDL build can carry several video drivers, and the union's x11 member is valid only when
    // this one is in use.
    if (info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    window = info.info.x11.window;
    return display != nullptr;
}

// Leaves width and height untouched on failure; the other outputs exist because XGetGeometry
// writes to each pointer it is given.
bool Geometry(Display* display, ::Window window, int& width, int& height) {
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int w = 0;
    unsigned int h = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (!XGetGeometry(display, window, &root, &x, &y, &w, &h, &border, &depth)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
#endif

}  // namespace

bool X11Display::LacksWindowManager(void* sdlWindow) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = nullptr;
    ::Window window = 0;
    if (!X11Of(sdlWindow, display, window)) return false;
    // True means "do not create": a missing atom shows that no client has ever named the property,
    // so it cannot be on the root window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) return true;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &items, &left, &data);
    // A missing property still returns Success, with type None and no items, so the status alone
    // would not prove a window manager.
    const bool found = status == Success && type == XA_WINDOW && items == 1;
    if (data) XFree(data);
    return !found;
#else
    (void)sdlWindow;
    return false;
#endif
}

bool X11Display::ServerSize(void* sdlWindow, int& width, int& height) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = nullptr;
    ::Window window = 0;
    if (!X11Of(sdlWindow, display, window)) return false;
    return Geometry(display, window, width, height);
#else
    (void)sdlWindow;
    (void)width;
    (void)height;
    return false;
#endif
}

bool X11Display::ScreenSize(void* sdlWindow, int& width, int& height) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = nullptr;
    ::Window window = 0;
    if (!X11Of(sdlWindow, display, window)) return false;
    XWindowAttributes attributes;
    // The root is taken from the window's own attributes, so a display with several screens yields
    // the size of the right one.
    if (!XGetWindowAttributes(display, window, &attributes) || !attributes.root) return false;
    return Geometry(display, attributes.root, width, height);
#else
    (void)sdlWindow;
    (void)width;
    (void)height;
    return false;
#endif
}

}  // namespace br
