/*
 * Holds a wheel's settings and hands out the contact, speed and pose that the physics world, as a
 * friend, keeps in its private fields. Enabling registers the wheel with the world, and disabling
 * removes it and forgets the contact.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace br {

WheelCollider::WheelCollider() {
    SetUpdatable(false);
}

// Leaves hit untouched when it returns false.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform* t = transform();
    const Vector3 up = t->up();
    // The drop is the travel not yet used: 0.3 of travel with 0.1 compressed puts the centre 0.2
    // below the mount, and a wheel in the air hangs the full 0.3.
    const float drop = grounded_
                           ? std::max(0.0f, suspensionDistance + radius - hit_.compression - radius)
                           : suspensionDistance;
    position = t->TransformPoint(center) - up * drop;
    const Quaternion steer = glm::angleAxis(glm::radians(steerAngle), Vector3(0.0f, 1.0f, 0.0f));
    const Quaternion spin = glm::angleAxis(glm::radians(spinDegrees_), Vector3(1.0f, 0.0f, 0.0f));
    // The rightmost turn applies first: the wheel spins about its own axle, then steers, then
    // follows its object.
    rotation = t->rotation() * steer * spin;
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    return PhysicsWorld::OwnerOf(*this);
}

void WheelCollider::Reflect(FieldVisitor& visitor) {
    visitor.Visit("center", center);
    visitor.Visit("radius", radius);
    visitor.Visit("mass", mass);
    visitor.Visit("suspensionDistance", suspensionDistance);
    visitor.Visit("suspensionSpring", suspensionSpring);
    visitor.Visit("suspensionDamper", suspensionDamper);
    visitor.Visit("forceAppPointDistance", forceAppPointDistance);
    visitor.Visit("forwardFriction", forwardFriction);
    visitor.Visit("sidewaysFriction", sidewaysFriction);
    visitor.Visit("motorTorque", motorTorque);
    visitor.Visit("brakeTorque", brakeTorque);
    visitor.Visit("steerAngle", steerAngle);
}

void WheelCollider::OnEnable() {
    PhysicsWorld::Get().Register(*this);
}

void WheelCollider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Unregister(*this);
    grounded_ = false;
    rpm_ = 0.0f;
    lastCompression_ = 0.0f;
    hit_ = WheelHit{};
}

}  // namespace br
