#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

namespace br {

class Rigidbody;

// Base of every collider. A collider belongs to the nearest Rigidbody on its own object or a
// parent; without one it is static. A trigger reports overlaps instead of colliding. The shape
// is read when the collider is enabled and checked again before every physics step.
class Collider : public Component {
public:
    bool isTrigger = false;
    // Offset of the shape in the object's local space.
    Vector3 center{0.0f};

    // The geometry in local space, before the object's scale.
    virtual ColliderShape Shape() const = 0;
    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    Collider(const Collider& other) = default;
};

}  // namespace br
