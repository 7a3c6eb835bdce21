/*
 * Builds a box description from the current fields on each call, so later edits show up when the
 * shape is next read.
 */
#include "platform/physics/BoxCollider.h"

namespace br {

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.size = size;
    shape.center = center;
    return shape;
}

void BoxCollider::Reflect(FieldVisitor& visitor) {
    Collider::Reflect(visitor);
    visitor.Visit("size", size);
}

}  // namespace br
