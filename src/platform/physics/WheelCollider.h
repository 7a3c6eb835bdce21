#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/WheelHit.h"

namespace br {

class Rigidbody;

// A raycast wheel on a child object of a Rigidbody. Each step it casts from its object's
// position (plus `center`) down the body's up axis, and pushes the body with suspension, drive,
// brake and tyre grip at the contact. A disabled wheel, or one of radius 0, has no contact.
class WheelCollider final : public Component {
    BR_COMPONENT(WheelCollider)

public:
    WheelCollider();

    Vector3 center{0.0f};
    float radius = 0.5f;
    float mass = 20.0f;
    // Suspension travel, metres.
    float suspensionDistance = 0.3f;
    // Suspension spring (N/m) and damper (N·s/m).
    float suspensionSpring = 35000.0f;
    float suspensionDamper = 4500.0f;
    // Height above the contact where tyre forces push; higher values roll the body less.
    float forceAppPointDistance = 0.0f;
    // Tyre grip: the ground's friction coefficient times this.
    float forwardFriction = 1.0f;
    float sidewaysFriction = 1.0f;
    // Newton metres; positive drives forward.
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    // Degrees about the body's up axis; positive turns right.
    float steerAngle = 0.0f;

    bool isGrounded() const { return grounded_; }
    // Revolutions per minute.
    float rpm() const { return rpm_; }
    bool GetGroundHit(WheelHit& hit) const;
    // Pose of the wheel's centre for its visible mesh.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    Rigidbody* attachedRigidbody() const;

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool grounded_ = false;
    float rpm_ = 0.0f;
    float spinDegrees_ = 0.0f;
    float lastCompression_ = 0.0f;
    WheelHit hit_;
};

}  // namespace br
