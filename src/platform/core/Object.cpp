#include "platform/core/Object.h"

#include <vector>

namespace br {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never handed out, so a default handle is always null.
struct ObjectTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

// Never destroyed: objects still held by another static at exit (the engine's scene) are
// destroyed after this function's own statics would be, and must still find their slots.
ObjectTable& Table() {
    static ObjectTable& table = *new ObjectTable;
    return table;
}

ObjectHandle Acquire(Object* object) {
    ObjectTable& table = Table();
    std::uint32_t index = 0;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    }
    table.slots[index].object = object;
    ++table.live;
    return ObjectHandle{index, table.slots[index].generation};
}

}  // namespace

Object::Object() : handle_(Acquire(this)) {}

Object::Object(const Object& other) : name_(other.name_), handle_(Acquire(this)) {}

Object::~Object() {
    ObjectTable& table = Table();
    Slot& slot = table.slots[handle_.slot];
    slot.object = nullptr;
    ++slot.generation;
    table.free.push_back(handle_.slot);
    --table.live;
}

Object* Object::Resolve(ObjectHandle handle) {
    const ObjectTable& table = Table();
    if (handle.slot == 0 || handle.slot >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() {
    return Table().live;
}

}  // namespace br
