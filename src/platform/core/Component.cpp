/*
 * Forwards a component's timer and coroutine calls to the shared Engine, passing itself as owner
 * so that its pending work can be found and cancelled later.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace br {

// Members not named here take their header defaults, so the copy is unattached, not awake and not
// started.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

const OperationTable& Component::Operations() const {
    static const OperationTable none;
    return none;
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // An unattached component only records the flag; Engine::Activate reads it later.
    if (gameObject_) Engine::Get().OnComponentEnabledChanged(*this);
}

void Component::Invoke(std::string_view operation, float delay) {
    Engine::Get().timers().Schedule(*this, operation, Time::timeAsDouble(), delay, 0.0);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float rate) {
    // Invoke passes 0 as the interval for a single call, so a repeating call must have a positive
    // one.
    if (rate <= 0.0f) {
        Log::Errorf("InvokeRepeating: {} \"{}\" needs a rate above 0", ClassName(), operation);
        return;
    }
    Engine::Get().timers().Schedule(*this, operation, Time::timeAsDouble(), delay, rate);
}

void Component::CancelInvoke(std::string_view operation) {
    Engine::Get().timers().Cancel(*this, operation);
}

void Component::CancelInvoke() {
    Engine::Get().timers().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view operation) const {
    return Engine::Get().timers().IsPending(*this, operation);
}

// The routine is registered under this component, which lets StopAllCoroutines and the engine's
// deactivation path end it.
RoutineId Component::StartCoroutine(Routine routine) {
    return Engine::Get().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    Engine::Get().routines().Stop(id);
}

void Component::StopAllCoroutines() {
    Engine::Get().routines().StopAll(*this);
}

}  // namespace br
