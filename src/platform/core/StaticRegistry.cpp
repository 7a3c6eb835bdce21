#include "platform/core/StaticRegistry.h"

namespace br {
namespace {

std::vector<StaticRegistry::Entry>& Entries() {
    static std::vector<StaticRegistry::Entry> entries;
    return entries;
}

}  // namespace

void StaticRegistry::Register(std::string_view name, Pointer pointer) {
    Value current = std::visit([](auto* p) -> Value { return *p; }, pointer);
    for (Entry& entry : Entries()) {
        if (entry.name == name) {
            entry = Entry{std::string(name), pointer, std::move(current)};
            return;
        }
    }
    Entries().push_back(Entry{std::string(name), pointer, std::move(current)});
}

const StaticRegistry::Entry* StaticRegistry::Find(std::string_view name) {
    for (const Entry& entry : Entries()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

const std::vector<StaticRegistry::Entry>& StaticRegistry::All() { return Entries(); }

StaticRegistry::Value StaticRegistry::Read(const Entry& entry) {
    return std::visit([](auto* p) -> Value { return *p; }, entry.pointer);
}

void StaticRegistry::Write(const Entry& entry, const Value& value) {
    std::visit(
        [&value](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if (const T* typed = std::get_if<T>(&value)) *p = *typed;
        },
        entry.pointer);
}

void StaticRegistry::ResetAll() {
    for (const Entry& entry : Entries()) Write(entry, entry.launchDefault);
}

}  // namespace br
