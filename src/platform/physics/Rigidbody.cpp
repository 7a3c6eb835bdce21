/*
 * Keeps a body's motion state and turns calls from game code into changes of it. Steady pushes
 * gather in force_ and torque_ for the physics world to apply in its next step, while impulses and
 * velocity changes act on the velocities at once. The centre of mass is worked out from the
 * attached colliders on each request until one is set, and the point velocity and off-centre force
 * calls measure from it. Enabling registers the body with the world and disabling takes it out
 * again.
 */
#include "platform/physics/Rigidbody.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace br {

namespace {

float Volume(const ColliderShape& shape, const Vector3& scale) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            return std::abs(shape.size.x * scale.x * shape.size.y * scale.y * shape.size.z *
                            scale.z);
        case ColliderShape::Kind::Sphere:
        case ColliderShape::Kind::Capsule:
            return shape.radius * shape.radius * (shape.radius + shape.height) * 4.0f;
        // Zero makes centerOfMass() pass over meshes, so a body with nothing but mesh colliders
        // gets its own origin as centre.
        case ColliderShape::Kind::Mesh:
            return 0.0f;
    }
    return 0.0f;
}

}  // namespace

Rigidbody::Rigidbody() {
    SetUpdatable(false);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    if (velocity != Vector3(0.0f)) sleeping_ = false;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    angularVelocity_ = angularVelocity;
    if (angularVelocity != Vector3(0.0f)) sleeping_ = false;
}

Vector3 Rigidbody::centerOfMass() const {
    if (customCenterOfMass_ || !gameObject()) return centerOfMass_;
    // The volume-weighted centre of the solid colliders that move with this body.
    const Transform* t = transform();
    // Only position and rotation are undone, not scale, because worldCenterOfMass() puts back just
    // these two.
    const Vector3 position = t->position();
    const Quaternion inverse = glm::inverse(t->rotation());
    Vector3 sum(0.0f);
    float total = 0.0f;
    for (Collider* collider : gameObject()->GetComponentsInChildren<Collider>()) {
        if (collider->isTrigger || !collider->enabled()) continue;
        if (collider->attachedRigidbody() != this) continue;
        const ColliderShape shape = collider->Shape();
        const float volume = Volume(shape, collider->transform()->lossyScale());
        if (volume <= 0.0f) continue;
        const Vector3 world = collider->transform()->TransformPoint(shape.center);
        sum += (inverse * (world - position)) * volume;
        total += volume;
    }
    // Volume 1 at x = 0 and volume 3 at x = 4 give 12 / 4 = 3. Without any counted volume the
    // origin stands in, which also avoids a division by zero.
    return total > 0.0f ? sum / total : Vector3(0.0f);
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    centerOfMass_ = local;
    customCenterOfMass_ = true;
    if (PhysicsWorld* world = PhysicsWorld::Existing(); world && isActiveAndEnabled()) {
        // The compound is rebuilt around the new centre.
        world->Unregister(*this);
        world->Register(*this);
    }
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    // The flag is down here, so centerOfMass() computes afresh; SetCenterOfMass() then rebuilds
    // the compound but raises the flag, and it must be lowered again for later calls to keep
    // following the colliders.
    SetCenterOfMass(centerOfMass());
    customCenterOfMass_ = false;
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return transform()->position() + transform()->rotation() * centerOfMass();
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic || force == Vector3(0.0f)) return;
    sleeping_ = false;
    // The floor keeps the division for impulses finite when mass is zero.
    const float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            force_ += force * m;
            break;
        case ForceMode::Impulse:
            velocity_ += force / m;
            break;
        case ForceMode::VelocityChange:
            velocity_ += force;
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
    AddForce(transform()->TransformDirection(localForce), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                                   ForceMode mode) {
    if (isKinematic || force == Vector3(0.0f)) return;
    AddForce(force, mode);
    if (mode == ForceMode::Force) torque_ += glm::cross(worldPoint - worldCenterOfMass(), force);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic || torque == Vector3(0.0f)) return;
    sleeping_ = false;
    if (mode == ForceMode::Force) {
        torque_ += torque;
    } else {
        angularVelocity_ += torque;
    }
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    velocity_ = Vector3(0.0f);
    angularVelocity_ = Vector3(0.0f);
}

void Rigidbody::Reflect(FieldVisitor& visitor) {
    visitor.Visit("mass", mass);
    visitor.Visit("drag", drag);
    visitor.Visit("angularDrag", angularDrag);
    visitor.Visit("useGravity", useGravity);
    visitor.Visit("isKinematic", isKinematic);
    visitor.Visit("interpolation", interpolation);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Register(*this);
}

void Rigidbody::OnDisable() {
    // Existing() may give null, in which case there is nothing to leave. Gathered forces are
    // dropped so they cannot act after a later enable; the velocities stay.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Unregister(*this);
    force_ = torque_ = Vector3(0.0f);
}

}  // namespace br
