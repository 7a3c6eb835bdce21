/*
 * Translates between KeyCode values and their text names through one table whose positions are the
 * enum's numeric values. KeyCodeName indexes the table directly, while KeyCodeFromName searches it
 * and turns the position it finds back into a code. Both fall back to None, so neither reports an
 * error for bad input. The table is constant and nothing here changes state, so the two functions
 * can be called in any order.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace br {
namespace {

// Must list the names in exactly the order of the enum in KeyCode.h, since nothing but position
// links the two. Escape is 1, F1 is 16, Alpha0 is 28, A is 38 and GamepadA is 64; the last entry,
// GamepadStickRight, is 81, which makes KeyCodeCount 82. A new code needs its name at the same
// place here. One name too many fails to compile, but one too few compiles and leaves an empty
// entry at the end, and two swapped names go unnoticed by the compiler.
constexpr std::array<std::string_view, KeyCodeCount> Names = {"None",
                                                              "Escape",
                                                              "Return",
                                                              "Space",
                                                              "Backspace",
                                                              "Tab",
                                                              "UpArrow",
                                                              "DownArrow",
                                                              "LeftArrow",
                                                              "RightArrow",
                                                              "LeftShift",
                                                              "RightShift",
                                                              "LeftControl",
                                                              "RightControl",
                                                              "LeftAlt",
                                                              "RightAlt",
                                                              "F1",
                                                              "F2",
                                                              "F3",
                                                              "F4",
                                                              "F5",
                                                              "F6",
                                                              "F7",
                                                              "F8",
                                                              "F9",
                                                              "F10",
                                                              "F11",
                                                              "F12",
                                                              "Alpha0",
                                                              "Alpha1",
                                                              "Alpha2",
                                                              "Alpha3",
                                                              "Alpha4",
                                                              "Alpha5",
                                                              "Alpha6",
                                                              "Alpha7",
                                                              "Alpha8",
                                                              "Alpha9",
                                                              "A",
                                                              "B",
                                                              "C",
                                                              "D",
                                                              "E",
                                                              "F",
                                                              "G",
                                                              "H",
                                                              "I",
                                                              "J",
                                                              "K",
                                                              "L",
                                                              "M",
                                                              "N",
                                                              "O",
                                                              "P",
                                                              "Q",
                                                              "R",
                                                              "S",
                                                              "T",
                                                              "U",
                                                              "V",
                                                              "W",
                                                              "X",
                                                              "Y",
                                                              "Z",
                                                              "GamepadA",
                                                              "GamepadY",
                                                              "GamepadB",
                                                              "GamepadX",
                                                              "GamepadBack",
                                                              "GamepadStart",
                                                              "GamepadLeftShoulder",
                                                              "GamepadRightShoulder",
                                                              "GamepadLeftStick",
                                                              "GamepadRightStick",
                                                              "GamepadDpadUp",
                                                              "GamepadDpadDown",
                                                              "GamepadDpadLeft",
                                                              "GamepadDpadRight",
                                                              "GamepadLeftTrigger",
                                                              "GamepadRightTrigger",
                                                              "GamepadStickLeft",
                                                              "GamepadStickRight"};

}  // namespace

// The view points at a string literal, so it stays valid for the whole run and the caller may keep
// it. For example, KeyCode::W is 38 + 22 = 60, and Names[60] is "W".
std::string_view KeyCodeName(KeyCode key) {
    const int index = static_cast<int>(key);
    // Covers values cast from a stray integer as well as KeyCode::Count, which is 82 and so one
    // past the last name. They all read as "None", which means that a result of "None" does not
    // prove the key was KeyCode::None.
    if (index < 0 || index >= KeyCodeCount) return Names[0];
    return Names[static_cast<std::size_t>(index)];
}

// Compares whole names with case, so "escape" or "Esc" gives None while "Escape" gives code 1.
// Each name in the table is distinct, so a name from KeyCodeName leads back to the code it came
// from. The search is linear over the table, at most 81 comparisons.
KeyCode KeyCodeFromName(std::string_view name) {
    // Starts past None, because the text "None" gets the same answer from the fallthrough below.
    for (std::size_t i = 1; i < Names.size(); ++i) {
        if (Names[i] == name) return static_cast<KeyCode>(i);
    }
    // An unknown name and the name "None" look alike to the caller here.
    return KeyCode::None;
}

}  // namespace br
