#pragma once

#include <string_view>

namespace br {

// The keys the game and its development tools read. Our own codes; a window source maps its
// platform's key symbols onto them.
enum class KeyCode {
    None = 0,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    // A game controller's buttons, sticks and triggers, as SdlInputSource reports them. The
    // codes from GamepadA on are the controller's own; no keyboard key sends them.
    GamepadA,
    GamepadY,
    GamepadB,
    GamepadX,
    GamepadBack,
    GamepadStart,
    GamepadLeftShoulder,
    GamepadRightShoulder,
    GamepadLeftStick,
    GamepadRightStick,
    GamepadDpadUp,
    GamepadDpadDown,
    GamepadDpadLeft,
    GamepadDpadRight,
    // The triggers and the left stick's sideways push, held past a threshold.
    GamepadLeftTrigger,
    GamepadRightTrigger,
    GamepadStickLeft,
    GamepadStickRight,
    Count
};

constexpr int KeyCodeCount = static_cast<int>(KeyCode::Count);

// "Escape", "F11", "Alpha1", "W" ...; the automation driver names keys this way.
std::string_view KeyCodeName(KeyCode key);
// The key of that name, or KeyCode::None when there is none.
KeyCode KeyCodeFromName(std::string_view name);
// True for the codes of a game controller, false for keyboard keys and None.
constexpr bool IsGamepadKey(KeyCode key) {
    return key >= KeyCode::GamepadA && key < KeyCode::Count;
}

}  // namespace br
