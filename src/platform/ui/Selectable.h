#pragma once

#include "platform/core/Component.h"

namespace br {

// Base of the elements a pointer can press: buttons and input fields. The pointer routing
// sets `pressed` while a finger that went down on the element is still down.
class Selectable : public Component {
public:
    bool interactable = true;

    bool pressed() const { return pressed_; }
    // Active in the hierarchy, enabled and interactable.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

    // A completed press (down and up on this element).
    virtual void OnPointerClick() = 0;

protected:
    Selectable() = default;
    Selectable(const Selectable& other) : Component(other), interactable(other.interactable) {}

private:
    friend class UiInputSystem;
    bool pressed_ = false;
};

}  // namespace br
