/*
 * Packs the capsule's current fields into a ColliderShape, with `direction` becoming its `axis`,
 * and exposes the same fields to visitors after the base ones.
 */
#include "platform/physics/CapsuleCollider.h"

namespace br {

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.radius = radius;
    shape.height = height;
    shape.axis = direction;
    shape.center = center;
    return shape;
}

void CapsuleCollider::Reflect(FieldVisitor& visitor) {
    Collider::Reflect(visitor);
    visitor.Visit("radius", radius);
    visitor.Visit("height", height);
    visitor.Visit("direction", direction);
}

}  // namespace br
