#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace br {

// Static values that live for the process, such as the values that carry the player's
// choices across scenes. Each is registered once with its launch default, so the automation
// driver can read and write it by name and Engine::Reset can restore every default. State
// that is more than one value (a queue, a table) registers how to put itself back instead.
class StaticRegistry {
public:
    using Pointer = std::variant<bool*, int*, float*, std::string*>;
    using Value = std::variant<bool, int, float, std::string>;
    using Getter = std::function<Value()>;
    struct Entry {
        std::string name;
        Pointer pointer;
        Value launchDefault;
        // Set for computed, read-only entries such as "is this singleton set".
        Getter getter;
        bool readOnly() const { return static_cast<bool>(getter); }
    };

    // Registers a value under "Class.field"; its current value is taken as the launch default.
    // Registering the same name again replaces the entry.
    static void Register(std::string_view name, Pointer pointer);
    // Registers a read-only value computed on every read.
    static void RegisterComputed(std::string_view name, Getter getter);
    // Registers how to put some process-wide state back as it was at launch; registering the
    // same name again replaces it. These are not values: Find and All do not list them, and
    // RunResets runs them.
    static void RegisterReset(std::string_view name, std::function<void()> reset);
    static const Entry* Find(std::string_view name);
    static const std::vector<Entry>& All();
    static Value Read(const Entry& entry);
    static void Write(const Entry& entry, const Value& value);
    // Puts every registered value back to its launch default.
    static void ResetAll();
    // Runs every registered reset, in the order registered. Engine::Reset calls both.
    static void RunResets();
};

}  // namespace br
