#pragma once

#include "platform/physics/Collider.h"

namespace br {

// A capsule around `center`: a cylinder with half-sphere caps.
class CapsuleCollider final : public Collider {
    BR_COMPONENT(CapsuleCollider)

public:
    float radius = 0.5f;
    // Total height including both caps.
    float height = 2.0f;
    // Axis of the capsule: 0 x, 1 y, 2 z.
    int direction = 1;

    ColliderShape Shape() const override;
    void Reflect(FieldVisitor& visitor) override;
};

}  // namespace br
