/*
 * Describes a sphere to the collider code by its radius and centre as they stand, without applying
 * any scale.
 */
#include "platform/physics/SphereCollider.h"

namespace br {

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = radius;
    shape.center = center;
    return shape;
}

void SphereCollider::Reflect(FieldVisitor& visitor) {
    Collider::Reflect(visitor);
    visitor.Visit("radius", radius);
}

}  // namespace br
