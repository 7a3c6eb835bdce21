/*
 * Keeps two process-wide lists: named values, reached through typed pointers or getters, and named
 * actions that put larger state back. Registering a value reads it at once, and ResetAll later
 * writes that copy back through the same pointer, so the variable must live as long as its entry
 * is used. Lookups walk the list and compare whole names.
 */
#include "platform/core/StaticRegistry.h"

namespace br {
namespace {

// Never destroyed, like what they list: an Engine::Reset at exit still walks them.
std::vector<StaticRegistry::Entry>& Entries() {
    static std::vector<StaticRegistry::Entry>& entries = *new std::vector<StaticRegistry::Entry>;
    return entries;
}

struct Reset {
    std::string name;
    std::function<void()> run;
};

std::vector<Reset>& Resets() {
    static std::vector<Reset>& resets = *new std::vector<Reset>;
    return resets;
}

// An entry registered again keeps its position. A new name is appended, which can move the storage
// and leave pointers obtained from Find dangling.
void Put(StaticRegistry::Entry entry) {
    for (StaticRegistry::Entry& existing : Entries()) {
        if (existing.name == entry.name) {
            existing = std::move(entry);
            return;
        }
    }
    Entries().push_back(std::move(entry));
}

}  // namespace

void StaticRegistry::Register(std::string_view name, Pointer pointer) {
    Value current = std::visit([](auto* p) -> Value { return *p; }, pointer);
    Put(Entry{std::string(name), pointer, std::move(current), {}});
}

void StaticRegistry::RegisterComputed(std::string_view name, Getter getter) {
    // The null pointer merely fills the variant: with a getter set, Read returns before reaching
    // it and Write stops at readOnly.
    Put(Entry{std::string(name), static_cast<bool*>(nullptr), Value{}, std::move(getter)});
}

void StaticRegistry::RegisterReset(std::string_view name, std::function<void()> reset) {
    for (Reset& existing : Resets()) {
        if (existing.name == name) {
            existing.run = std::move(reset);
            return;
        }
    }
    Resets().push_back(Reset{std::string(name), std::move(reset)});
}

const StaticRegistry::Entry* StaticRegistry::Find(std::string_view name) {
    for (const Entry& entry : Entries()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

const std::vector<StaticRegistry::Entry>& StaticRegistry::All() {
    return Entries();
}

StaticRegistry::Value StaticRegistry::Read(const Entry& entry) {
    if (entry.getter) return entry.getter();
    return std::visit([](auto* p) -> Value { return *p; }, entry.pointer);
}

void StaticRegistry::Write(const Entry& entry, const Value& value) {
    if (entry.readOnly()) return;
    std::visit(
        [&value](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            // A value of another type is ignored: an int 1 written to a float entry leaves the
            // float as it was.
            if (const T* typed = std::get_if<T>(&value)) *p = *typed;
        },
        entry.pointer);
}

void StaticRegistry::ResetAll() {
    // Computed entries come through here too, and Write skips them.
    for (const Entry& entry : Entries()) Write(entry, entry.launchDefault);
}

void StaticRegistry::RunResets() {
    for (const Reset& reset : Resets()) {
        if (reset.run) reset.run();
    }
}

}  // namespace br
