#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"

namespace br {

// A named action and what drives it: a key and a gamepad button that a player may change, and
// a second key and button that stay (KeyCode::None where there is none).
struct InputBinding {
    std::string action;
    KeyCode key = KeyCode::None;
    KeyCode keyAlt = KeyCode::None;
    KeyCode pad = KeyCode::None;
    KeyCode padAlt = KeyCode::None;

    // True when `code` is one of the four.
    bool Uses(KeyCode code) const;
};

// The table of named actions the game reads instead of raw keys, so a player's own keys
// drive it. The game fills it; an action not in it is never held.
class InputBindings {
public:
    // Adds the action, or replaces what drives it when it is there already.
    static void Bind(InputBinding binding);
    // The action's binding; null for an action not in the table.
    static const InputBinding* Find(std::string_view action);
    static const std::vector<InputBinding>& All();
    // The action other than `except` that `code` drives; null when none does.
    static const InputBinding* Holder(KeyCode code, std::string_view except = {});

    // Any of the action's keys and buttons is held.
    static bool Held(std::string_view action);
    // The action went from released to held this frame.
    static bool Down(std::string_view action);

    // Empties the table.
    static void Clear();
};

}  // namespace br
