/*
 * Keeps one process-wide record of the window, created on first use, behind the static accessors.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

namespace br {
namespace {

struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    bool fullScreen = false;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

void Screen::SetResolution(int width, int height) {
    // Keeping both sides at one or more lets callers divide by them, as UiBatcher does for its
    // scale.
    State().width = std::max(1, width);
    State().height = std::max(1, height);
}

bool Screen::fullScreen() {
    return State().fullScreen;
}
void Screen::SetFullScreen(bool fullScreen) {
    State().fullScreen = fullScreen;
}
// Assigning a fresh state brings back the member initialisers above.
void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace br
