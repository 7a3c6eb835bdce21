#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace br {

// Slides its object into place every time it appears, from `defaultValue` away on one side.
class MoveEffectHandler final : public Component {
    BR_COMPONENT(MoveEffectHandler)

public:
    // The side the object comes in from.
    enum class eMOVE_MODE { Up = 0, Down = 1, Left = 2, Right = 3 };

    eMOVE_MODE _moveMode = eMOVE_MODE::Up;
    // Duration of the slide, seconds.
    float moveTime = 0.0f;
    // Delay before the slide, seconds.
    float moveDelay = 0.0f;
    // Distance the object starts away from its place.
    float defaultValue = 1000.0f;
    // The object's resting local position, captured at its first appearance.
    Vector3 _InitialPosition{0.0f};

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override;

private:
    // Set once the resting place is known, so an object that rests at the origin and is
    // switched off mid-slide does not take the mid-slide position as its place.
    bool initialCaptured_ = false;
};

}  // namespace br
