/*
 * Ties a collider's enabled state to its registration in the physics world, which also answers
 * which body owns it.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace br {

Collider::Collider() {
    SetUpdatable(false);
}

Rigidbody* Collider::attachedRigidbody() const {
    return PhysicsWorld::OwnerOf(*this);
}

void Collider::Reflect(FieldVisitor& visitor) {
    visitor.Visit("isTrigger", isTrigger);
    visitor.Visit("center", center);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Register(*this);
}

void Collider::OnDisable() {
    // With no world there is nothing to leave, so null is simply skipped.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Unregister(*this);
}

}  // namespace br
