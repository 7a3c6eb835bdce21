#pragma once

#include "platform/physics/Collider.h"

namespace br {

// A sphere around `center`.
class SphereCollider final : public Collider {
    BR_COMPONENT(SphereCollider)

public:
    float radius = 0.5f;

    ColliderShape Shape() const override;
    void Reflect(FieldVisitor& visitor) override;
};

}  // namespace br
