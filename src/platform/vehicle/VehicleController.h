#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/DriveInput.h"

namespace br {

class Rigidbody;
class WheelCollider;

// The player's bus: turns a DriveInput into wheel torque, brakes and steering on its
// Rigidbody's four WheelColliders. Handling lives in fields so that each bus can differ.
// Braking at a standstill reverses; with no input at a standstill the brakes hold the bus.
class VehicleController final : public Component {
    BR_COMPONENT(VehicleController)

public:
    // Found among the children by position when not set: front is +z, left is -x.
    Ref<WheelCollider> FrontLeftWheel;
    Ref<WheelCollider> FrontRightWheel;
    Ref<WheelCollider> RearLeftWheel;
    Ref<WheelCollider> RearRightWheel;

    // Body mass in kg given to the Rigidbody at start; 0 keeps the body's own.
    float mass = 6000.0f;
    // Total drive torque (N·m) shared by the driven wheels.
    float maxMotorTorque = 9000.0f;
    // Top speed in km/h without boost.
    float maxSpeed = 100.0f;
    float maxReverseSpeed = 20.0f;
    // Steering lock in degrees at a standstill and at top speed.
    float maxSteerAngle = 30.0f;
    float highSpeedSteerAngle = 8.0f;
    // How fast the front wheels turn, degrees per second.
    float steerSpeed = 90.0f;
    // Brake torque per wheel at full brake (N·m).
    float maxBrakeTorque = 5000.0f;
    // Height of the centre of mass above the object's origin; low keeps the bus upright.
    float centerOfMassHeight = 0.3f;
    // Anti-roll bar stiffness per axle (N per metre of travel difference).
    float antiRoll = 60000.0f;
    // Extra grip at speed: newtons per m/s pressing the bus down.
    float downforce = 50.0f;
    bool driveAllWheels = false;
    // Held at 1 by a booster zone; adds to the driver's own boost.
    float boostInput = 0.0f;
    // Top speed and torque rise by this fraction while boosting.
    float boostBonus = 0.3f;

    // Sees, and may replace, the input each physics step drives with, before it turns the
    // wheels: recording a run reads it, playing one back hands in its own.
    std::function<void(DriveInput&)> stepInput;

    void SetDriveInput(const DriveInput& input) { input_ = input; }
    const DriveInput& driveInput() const { return input_; }
    bool boosting() const;
    // Top speed in km/h now, boost included.
    float TopSpeed() const;
    // Speed along the bus's heading in km/h; negative when reversing.
    float currentSpeed() const;
    // Steering lock in degrees at the current speed.
    float SteerLimit() const;

    void Reflect(FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void FindWheels();
    void ApplyAntiRoll(WheelCollider* left, WheelCollider* right);

    DriveInput input_;
    Ref<Rigidbody> body_;
    float steer_ = 0.0f;
};

}  // namespace br
