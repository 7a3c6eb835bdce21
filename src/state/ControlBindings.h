#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace br {

// The race's six driving actions, what drives each by default, and the player's own keys and
// gamepad buttons, kept as saved values of the game's own. Each action has a key and a button
// the player changes and, where the game always had one, a second of each that stays (W, S,
// A, D and the d-pad). The race reads the actions through InputBindings under these names.
class ControlBindings {
public:
    struct Action {
        // The name InputBindings knows it by: "gas", "brake", "left", "right", "horn", "pause".
        std::string_view name;
        // What the controls list calls it.
        std::string_view label;
        KeyCode key;
        KeyCode keyAlt;
        KeyCode pad;
        KeyCode padAlt;
    };

    static constexpr std::string_view Gas = "gas";
    static constexpr std::string_view Brake = "brake";
    static constexpr std::string_view Left = "left";
    static constexpr std::string_view Right = "right";
    static constexpr std::string_view Horn = "horn";
    static constexpr std::string_view Pause = "pause";
    static constexpr int Count = 6;

    // The actions with their default keys, in the controls list's order.
    static const std::array<Action, Count>& Defaults();

    // Puts the stored keys into InputBindings. A stored key that is damaged, unknown, of the
    // wrong kind, reserved or already taken by another action falls back to the default, with
    // one log line naming the saved value.
    static void Apply();

    // The action is held, or went down this frame, on the keys in InputBindings; the table
    // is filled from the saved keys first when it lacks the action.
    static bool Held(std::string_view action);
    static bool Down(std::string_view action);

    // What a rebinding did, and the line the controls list shows for it.
    struct Result {
        bool bound = false;
        std::string message;
    };
    // Binds a keyboard key (or, for a gamepad code, the gamepad button) of action `index`, and
    // stores it. Refused, changing nothing, for a reserved key and for one that drives
    // another action; the message names that action.
    static Result Rebind(int index, KeyCode code);
    // Every action back to its default keys, stored.
    static void RestoreDefaults();

    // Escape and the gamepad's B (the menus' back key) and F11 (full screen) are never bound.
    static bool Reserved(KeyCode code);
    // The key's name as the controls list shows it: "UP", "W", "SPACE", "RT", "D-PAD UP" ...
    static std::string_view Label(KeyCode code);

    ControlBindings() = delete;
};

}  // namespace br
