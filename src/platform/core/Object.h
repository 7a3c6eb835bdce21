#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace br {

// Identity of a live engine object. A handle stays readable after the object is gone:
// the slot's generation moves on, so every handle to the old object reads as null.
struct ObjectHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const ObjectHandle&) const = default;
};

// Base of everything the engine owns and hands out by handle: game objects and components.
class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectHandle Handle() const { return handle_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Resolves a handle; null when the object has been destroyed.
    static Object* Resolve(ObjectHandle handle);
    // Number of objects alive; used by tests that check nothing leaks across scene loads.
    static std::size_t LiveCount();

protected:
    std::string name_;

private:
    ObjectHandle handle_;
};

}  // namespace br
