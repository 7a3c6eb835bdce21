/*
 * Answers the interface's move, submit and back questions from Input's down edges, pairing a fixed
 * keyboard key with fixed gamepad codes.
 */
#include "platform/input/MenuKeys.h"

#include "platform/input/Input.h"

namespace br {
namespace {

// Callers without a stick code leave `stick` at None.
bool EitherDown(KeyCode key, KeyCode pad, KeyCode stick = KeyCode::None) {
    return Input::GetKeyDown(key) || Input::GetKeyDown(pad) || Input::GetKeyDown(stick);
}

}  // namespace

// Tests up, down, left, right in that order and returns the first hit, so the result is never
// diagonal: up and left together give (0, 1).
Vector2 MenuKeys::ArrowDown() {
    if (EitherDown(KeyCode::UpArrow, KeyCode::GamepadDpadUp)) return Vector2(0.0f, 1.0f);
    if (EitherDown(KeyCode::DownArrow, KeyCode::GamepadDpadDown)) return Vector2(0.0f, -1.0f);
    if (EitherDown(KeyCode::LeftArrow, KeyCode::GamepadDpadLeft, KeyCode::GamepadStickLeft))
        return Vector2(-1.0f, 0.0f);
    if (EitherDown(KeyCode::RightArrow, KeyCode::GamepadDpadRight, KeyCode::GamepadStickRight))
        return Vector2(1.0f, 0.0f);
    return Vector2(0.0f);
}

bool MenuKeys::SubmitDown() {
    return EitherDown(KeyCode::Return, KeyCode::GamepadA);
}

bool MenuKeys::BackDown() {
    return EitherDown(KeyCode::Escape, KeyCode::GamepadB) ||
           EitherDown(KeyCode::GamepadBack, KeyCode::GamepadStart);
}

}  // namespace br
