#pragma once

namespace br {

// What the X server itself says about an SDL window, for where SDL's own idea can be wrong:
// with no window manager nobody carries out a full-screen request, yet SDL reports the
// screen's size. Every answer is "not on X" (false) under other video drivers.
class X11Display {
public:
    // The window is on an X server with no window manager that follows the desktop
    // conventions (no _NET_SUPPORTING_WM_CHECK on the root window).
    static bool LacksWindowManager(void* sdlWindow);
    // The window's size as the X server has it.
    static bool ServerSize(void* sdlWindow, int& width, int& height);
    // The size of the screen the window is on, as the X server has it (its root window).
    static bool ScreenSize(void* sdlWindow, int& width, int& height);

    X11Display() = delete;
};

}  // namespace br
