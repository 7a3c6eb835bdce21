#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace br {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class RigidbodyInterpolation { None, Interpolate };

// A body moved by the physics world. Its colliders are those on its object and on children
// that have no nearer body. Drag scales the velocity by 1 / (1 + drag * dt) every step.
// A kinematic body is frozen in place and moves only when its transform is set.
class Rigidbody final : public Component {
    BR_COMPONENT(Rigidbody)

public:
    Rigidbody();

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    // Kept for the renderer; the simulation itself does not depend on it.
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity);
    // Radians per second, world space.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& angularVelocity);
    // In the object's local space; computed from the colliders until it is set.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Velocity of a world point moving with the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // Stops the body until a force, a velocity or a wheel's torque wakes it.
    void Sleep();
    void WakeUp() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    Vector3 centerOfMass_{0.0f};
    bool customCenterOfMass_ = false;
    // Forces gathered since the last step, applied and cleared by the world.
    Vector3 force_{0.0f};
    Vector3 torque_{0.0f};
    bool sleeping_ = false;
};

}  // namespace br
