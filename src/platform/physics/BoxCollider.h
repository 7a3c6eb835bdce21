#pragma once

#include "platform/physics/Collider.h"

namespace br {

// A box around `center`.
class BoxCollider final : public Collider {
    BR_COMPONENT(BoxCollider)

public:
    // Full edge lengths in local space.
    Vector3 size{1.0f};

    ColliderShape Shape() const override;
    void Reflect(FieldVisitor& visitor) override;
};

}  // namespace br
