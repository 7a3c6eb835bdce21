/*
 * Builds the table of driving keys from the defaults and the player's saved choices, and hands it
 * to InputBindings, which answers the queries. Apply reads the saved keys, settles clashes and
 * binds the result; Held, Down and Rebind run it on demand when InputBindings lacks the action.
 * Rebind and RestoreDefaults write each change to both InputBindings and PrefsStore, so it works
 * at once and is there for a later Apply.
 */
#include "state/ControlBindings.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/input/InputBindings.h"
#include "platform/prefs/PrefsStore.h"
#include "state/PrefKeys.h"

namespace br {
namespace {

using K = KeyCode;

// The two codes of an action that can be changed. keyAlt and padAlt have no slot, so they keep
// their values from Defaults.
enum class Slot { Key, Pad };

// Built from the action's internal name, not its label: a label can be reworded freely, but a
// renamed action no longer finds its saved keys.
std::string PrefName(Slot slot, std::string_view action) {
    const std::string_view prefix =
        slot == Slot::Key ? PrefKeys::KeyBindingPrefix : PrefKeys::PadBindingPrefix;
    return std::string(prefix) + std::string(action);
}

// Returns a reference so that callers can overwrite the slot in place; the const overload reads
// the defaults.
KeyCode& SlotOf(ControlBindings::Action& action, Slot slot) {
    return slot == Slot::Key ? action.key : action.pad;
}

KeyCode SlotOf(const ControlBindings::Action& action, Slot slot) {
    return slot == Slot::Key ? action.key : action.pad;
}

InputBinding ToBinding(const ControlBindings::Action& action) {
    return InputBinding{std::string(action.name), action.key, action.keyAlt, action.pad,
                        action.padAlt};
}

bool Drives(const ControlBindings::Action& action, KeyCode code) {
    return ToBinding(action).Uses(code);
}

// The saved key of one slot, or None when it is missing or cannot be used there.
KeyCode StoredKey(Slot slot, const ControlBindings::Action& action) {
    const std::string pref = PrefName(slot, action.name);
    // A slot that was never saved is normal and returns without a log line.
    if (!PrefsStore::HasKey(pref)) return K::None;
    const std::string stored = PrefsStore::GetString(pref);
    const KeyCode code = KeyCodeFromName(stored);
    // Compares two booleans, so a gamepad code in the key slot fails just as a keyboard key in the
    // pad slot does.
    const bool rightKind = IsGamepadKey(code) == (slot == Slot::Pad);
    if (code != K::None && rightKind && !ControlBindings::Reserved(code)) return code;
    Log::Errorf("--- controls: saved {} \"{}\" is no usable {}; {} stays on {}", pref, stored,
                slot == Slot::Key ? "key" : "gamepad button", action.label,
                ControlBindings::Label(SlotOf(action, slot)));
    // Nothing is written back: the unusable value stays saved, and is logged again by each Apply,
    // until a rebind or a restore overwrites it.
    return K::None;
}

// Puts back one rebound slot that drives what another action uses, the last such action's
// first, so the earlier action in the list keeps the key; false once none clashes.
bool ResolveOneClash(std::array<ControlBindings::Action, ControlBindings::Count>& actions) {
    const auto& defaults = ControlBindings::Defaults();
    // The test comes before the decrement, so the unsigned index runs from the last action down to
    // 0 without wrapping.
    for (std::size_t i = actions.size(); i-- > 0;) {
        for (Slot slot : {Slot::Key, Slot::Pad}) {
            KeyCode& code = SlotOf(actions[i], slot);
            const KeyCode fallback = SlotOf(defaults[i], slot);
            // A slot on its default never gives way, even to an earlier action: with gas saved as
            // H and horn still on H, gas goes back to UpArrow.
            if (code == fallback) continue;
            for (std::size_t j = 0; j < actions.size(); ++j) {
                if (j == i || !Drives(actions[j], code)) continue;
                Log::Errorf("--- controls: saved {} \"{}\" also drives {}; {} stays on {}",
                            PrefName(slot, actions[i].name), KeyCodeName(code), actions[j].label,
                            actions[i].label, ControlBindings::Label(fallback));
                code = fallback;
                // Stops after one change because the restored default may clash with a slot
                // already passed. With gas and horn saved as J and pause as H, horn returns to H
                // first, and only the next call sees that pause must return to P.
                return true;
            }
        }
    }
    return false;
}

}  // namespace

const std::array<ControlBindings::Action, ControlBindings::Count>& ControlBindings::Defaults() {
    // Row order is both the index Rebind takes and the precedence in ResolveOneClash. No code may
    // appear in two rows, since a clash between two defaults is skipped there.
    static const std::array<Action, Count> defaults = {{
        {Gas, "GAS", K::UpArrow, K::W, K::GamepadRightTrigger, K::GamepadDpadUp},
        {Brake, "BRAKE", K::DownArrow, K::S, K::GamepadLeftTrigger, K::GamepadDpadDown},
        {Left, "LEFT", K::LeftArrow, K::A, K::GamepadStickLeft, K::GamepadDpadLeft},
        {Right, "RIGHT", K::RightArrow, K::D, K::GamepadStickRight, K::GamepadDpadRight},
        {Horn, "HORN", K::H, K::None, K::GamepadY, K::None},
        {Pause, "PAUSE", K::P, K::None, K::GamepadStart, K::None},
    }};
    return defaults;
}

void ControlBindings::Apply() {
    std::array<Action, Count> actions = Defaults();
    // Loads every saved slot before looking for clashes, so a swap such as horn on P and pause on
    // H is accepted.
    for (Action& action : actions) {
        for (Slot slot : {Slot::Key, Slot::Pad}) {
            if (const KeyCode stored = StoredKey(slot, action); stored != K::None)
                SlotOf(action, slot) = stored;
        }
    }
    // Ends because each true result puts one slot back on its default, where it stays: six actions
    // with two slots allow at most twelve.
    while (ResolveOneClash(actions)) {
    }
    for (const Action& action : actions) InputBindings::Bind(ToBinding(action));
}

bool ControlBindings::Held(std::string_view action) {
    if (!InputBindings::Find(action)) Apply();
    return InputBindings::Held(action);
}

bool ControlBindings::Down(std::string_view action) {
    if (!InputBindings::Find(action)) Apply();
    return InputBindings::Down(action);
}

ControlBindings::Result ControlBindings::Rebind(int index, KeyCode code) {
    if (index < 0 || index >= Count || code == K::None) return {};
    const Action& action = Defaults()[static_cast<std::size_t>(index)];
    // Must come before the clash check, so that the new key is compared with the player's saved
    // keys, and before own is read, so that the action has an entry to copy.
    if (!InputBindings::Find(action.name)) Apply();
    if (Reserved(code)) {
        const std::string_view use = code == K::F11 ? "full screen" : "the menus";
        return {false, fmt::format("{} is kept for {}", Label(code), use)};
    }
    const InputBinding* own = InputBindings::Find(action.name);
    if (const InputBinding* holder = InputBindings::Holder(code, action.name)) {
        // Falls back to the internal name when the holder is not one of the actions in Defaults.
        std::string_view holderLabel = holder->action;
        for (const Action& other : Defaults())
            if (other.name == holder->action) holderLabel = other.label;
        return {false, fmt::format("{} is already bound to {}", Label(code), holderLabel)};
    }
    // Changes a copy of the current entry, so the other codes survive: GamepadX for horn replaces
    // GamepadY and leaves H alone.
    InputBinding changed = *own;
    const Slot slot = IsGamepadKey(code) ? Slot::Pad : Slot::Key;
    (slot == Slot::Pad ? changed.pad : changed.key) = code;
    InputBindings::Bind(changed);
    // Saves the KeyCodeName form because StoredKey parses it with KeyCodeFromName; Label's text is
    // for display only.
    PrefsStore::SetString(PrefName(slot, action.name), KeyCodeName(code));
    return {true, fmt::format("{} is now on {}", action.label, Label(code))};
}

void ControlBindings::RestoreDefaults() {
    // Needs no clash check, as all six actions are replaced. The defaults are saved as ordinary
    // values rather than by removing the keys.
    for (const Action& action : Defaults()) {
        PrefsStore::SetString(PrefName(Slot::Key, action.name), KeyCodeName(action.key));
        PrefsStore::SetString(PrefName(Slot::Pad, action.name), KeyCodeName(action.pad));
        InputBindings::Bind(ToBinding(action));
    }
}

// Checked by Rebind and by StoredKey, so a reserved key that reaches the saved values some other
// way is turned down too.
bool ControlBindings::Reserved(KeyCode code) {
    return code == K::Escape || code == K::F11 || code == K::GamepadB;
}

std::string_view ControlBindings::Label(KeyCode code) {
    switch (code) {
        case K::None:
            return "-";
        case K::Escape:
            return "ESCAPE";
        case K::Return:
            return "ENTER";
        case K::Space:
            return "SPACE";
        case K::Backspace:
            return "BACKSPACE";
        case K::Tab:
            return "TAB";
        case K::UpArrow:
            return "UP";
        case K::DownArrow:
            return "DOWN";
        case K::LeftArrow:
            return "LEFT";
        case K::RightArrow:
            return "RIGHT";
        case K::LeftShift:
            return "L SHIFT";
        case K::RightShift:
            return "R SHIFT";
        case K::LeftControl:
            return "L CTRL";
        case K::RightControl:
            return "R CTRL";
        case K::LeftAlt:
            return "L ALT";
        case K::RightAlt:
            return "R ALT";
        case K::GamepadA:
            return "A";
        case K::GamepadY:
            return "Y";
        case K::GamepadB:
            return "B";
        case K::GamepadX:
            return "X";
        case K::GamepadBack:
            return "BACK";
        case K::GamepadStart:
            return "START";
        case K::GamepadLeftShoulder:
            return "LB";
        case K::GamepadRightShoulder:
            return "RB";
        case K::GamepadLeftStick:
            return "L STICK";
        case K::GamepadRightStick:
            return "R STICK";
        case K::GamepadDpadUp:
            return "D-PAD UP";
        case K::GamepadDpadDown:
            return "D-PAD DOWN";
        case K::GamepadDpadLeft:
            return "D-PAD LEFT";
        case K::GamepadDpadRight:
            return "D-PAD RIGHT";
        case K::GamepadLeftTrigger:
            return "LT";
        case K::GamepadRightTrigger:
            return "RT";
        case K::GamepadStickLeft:
            return "STICK LEFT";
        case K::GamepadStickRight:
            return "STICK RIGHT";
        default:
            break;
    }
    // Letters and F1 ... F12 read as they are named; Alpha1 reads "1".
    const std::string_view name = KeyCodeName(code);
    // On a name shorter than five characters substr returns what there is, so "W" simply does not
    // match. The result is a view into KeyCodeName's text, which must outlive this call.
    if (name.substr(0, 5) == "Alpha") return name.substr(5);
    return name;
}

}  // namespace br
