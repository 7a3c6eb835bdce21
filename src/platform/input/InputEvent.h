#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

namespace br {

// One raw event from an input source, in the order it happened. Positions are screen pixels,
// origin at the bottom left, y up.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        PointerMove,
        PointerDown,
        PointerUp,
        Scroll,
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        Text,
        Acceleration
    };

    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;
    // Mouse button (0 left, 1 right, 2 middle) or finger id.
    int id = 0;
    // Pointer or touch position; scroll amount for Scroll.
    Vector2 position{0.0f};
    Vector3 acceleration{0.0f};
    // UTF-8 typed text; "\b" erases one character, "\n" ends an entry.
    std::string text;
};

}  // namespace br
