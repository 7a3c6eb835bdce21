#pragma once

#include <type_traits>

#include "platform/core/Assert.h"
#include "platform/core/Object.h"

namespace br {

// Untyped part of a handle, so reflection can visit and remap any reference field.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object) : handle_(object ? object->Handle() : ObjectHandle{}) {}

    Object* GetObject() const { return Object::Resolve(handle_); }
    ObjectHandle Handle() const { return handle_; }
    // Points this handle at another object of the same class; used when copies are remapped.
    void Rebind(const Object* object) { handle_ = object ? object->Handle() : ObjectHandle{}; }
    void Reset() { handle_ = {}; }

protected:
    ObjectHandle handle_;
};

// A handle to an engine object that reads as null once the object is destroyed, for example
// by a scene load. Statics that outlive a scene hold these, never raw pointers.
template <typename T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : RefBase(object) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : RefBase(other.Get()) {}

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const {
        T* target = Get();
        BR_ASSERT(target, "a null or destroyed Ref is dereferenced");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
};

}  // namespace br
