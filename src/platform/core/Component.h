#pragma once

#include <memory>
#include <string_view>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Object.h"
#include "platform/core/OperationTable.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace br {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Declares the class name and the copy that templates need. Put it first in every component.
#define BR_COMPONENT(Type)                                     \
public:                                                        \
    static constexpr std::string_view StaticClassName = #Type; \
    std::string_view ClassName() const override {              \
        return #Type;                                          \
    }                                                          \
    std::unique_ptr<::br::Component> Clone() const override {  \
        return std::make_unique<Type>(*this);                  \
    }                                                          \
                                                               \
private:

// A behaviour attached to a game object. The engine calls the lifecycle hooks:
// Awake when the object first becomes active, OnEnable at every activation, Start once
// before the first Update, then Update and LateUpdate every frame, FixedUpdate every physics
// step, OnDisable at every deactivation and OnDestroy when it goes.
class Component : public Object {
public:
    Component() = default;
    // Copies carry the fields of the original but none of its attachment or lifecycle state.
    Component(const Component& other);
    ~Component() override;

    virtual std::string_view ClassName() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Lists the fields by their documented names; references must all be listed, since
    // copies of templates are remapped through this table.
    virtual void Reflect(FieldVisitor& /*visitor*/) {}
    virtual const OperationTable& Operations() const;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    // Calls the named operation of this component after `delay` seconds of game time.
    void Invoke(std::string_view operation, float delay);
    // Calls it first after `delay`, then every `rate` seconds until cancelled.
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    // Removes every pending call of that name on this component.
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

    // Runs the routine at once up to its first wait; it then resumes on the main loop and
    // ends when it returns, when this object is deactivated or when it is destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    template <typename T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
    // Components without per-frame work (transforms) stay out of the update list.
    void SetUpdatable(bool updatable) { updatable_ = updatable; }

private:
    friend class Engine;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool activeAndEnabled_ = false;
    bool destroyPending_ = false;
    bool updatable_ = true;
    std::size_t liveIndex_ = 0;
};

}  // namespace br

#include "platform/core/GameObject.h"

template <typename T>
T* br::Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
