/*
 * Keeps a list of tapped keys so that the frame's end can release each one.
 */
#include "app/DriverInputPump.h"

namespace br {

void DriverInputPump::TapKey(KeyCode key) {
    source_.PressKey(key);
    pressed_.push_back(key);
}

void DriverInputPump::OnFrameEnd() {
    for (KeyCode key : pressed_) source_.ReleaseKey(key);
    pressed_.clear();
}

}  // namespace br
