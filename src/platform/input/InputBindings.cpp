/*
 * Keeps the process-wide table of action bindings and answers whether an action is held or has
 * just gone down. Bind fills the table, and Find is the lookup by name that Held and Down start
 * from. Those two then ask Input about the action's four codes, so their answers belong to the
 * frame Input last latched.
 */
#include "platform/input/InputBindings.h"

#include <algorithm>
#include <array>

#include "platform/input/Input.h"

namespace br {
namespace {

// Built on first call, so Bind works even while other static objects are still being constructed.
std::vector<InputBinding>& Table() {
    static std::vector<InputBinding> table;
    return table;
}

std::array<KeyCode, 4> Codes(const InputBinding& binding) {
    return {binding.key, binding.keyAlt, binding.pad, binding.padAlt};
}

}  // namespace

bool InputBinding::Uses(KeyCode code) const {
    // Unfilled slots hold None, so without this test None would match any binding with a free
    // slot.
    if (code == KeyCode::None) return false;
    const auto codes = Codes(*this);
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void InputBindings::Bind(InputBinding binding) {
    auto& table = Table();
    auto found = std::find_if(table.begin(), table.end(), [&](const InputBinding& entry) {
        return entry.action == binding.action;
    });
    // Replacing in place keeps the action's position, which sets the order of All and which entry
    // Holder meets first.
    if (found != table.end()) {
        *found = std::move(binding);
    } else {
        table.push_back(std::move(binding));
    }
}

// The pointer aims into the table's vector; a Bind that adds an action, or Clear, can leave it
// dangling.
const InputBinding* InputBindings::Find(std::string_view action) {
    const auto& table = Table();
    auto found = std::find_if(table.begin(), table.end(),
                              [&](const InputBinding& entry) { return entry.action == action; });
    return found != table.end() ? &*found : nullptr;
}

const std::vector<InputBinding>& InputBindings::All() {
    return Table();
}

const InputBinding* InputBindings::Holder(KeyCode code, std::string_view except) {
    for (const InputBinding& entry : Table()) {
        if (entry.action != except && entry.Uses(code)) return &entry;
    }
    return nullptr;
}

bool InputBindings::Held(std::string_view action) {
    const InputBinding* binding = Find(action);
    if (!binding) return false;
    const auto codes = Codes(*binding);
    return std::any_of(codes.begin(), codes.end(),
                       [](KeyCode code) { return Input::GetKey(code); });
}

// With `key` held, pressing `pad` returns false; both going down in one frame returns true.
bool InputBindings::Down(std::string_view action) {
    const InputBinding* binding = Find(action);
    if (!binding) return false;
    bool wentDown = false;
    for (KeyCode code : Codes(*binding)) {
        if (Input::GetKeyDown(code)) {
            wentDown = true;
        } else if (Input::GetKey(code)) {
            return false;  // already held by another of its keys
        }
    }
    return wentDown;
}

void InputBindings::Clear() {
    Table().clear();
}

}  // namespace br
