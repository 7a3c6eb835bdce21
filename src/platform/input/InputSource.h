#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace br {

// Where input comes from: the window's event queue, or a script in tests. Once a frame the
// input system drains every event that happened since the last drain.
//
// A window source (SDL, later) translates key symbols to KeyCode, flips window pixels to
// y-up screen pixels, reports backspace and return as "\b" and "\n" text events besides their
// keys, and drops the mouse events that the platform synthesizes from touches.
class InputSource {
public:
    virtual ~InputSource() = default;

    // Appends the pending events in the order they happened and forgets them.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace br
