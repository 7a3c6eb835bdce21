/*
 * Each physics step turns the stored DriveInput into motor torque, brake torque and steering angle
 * on the wheels, then adds anti-roll and downforce to the body. Awake settles which wheel is which
 * and Start caches the Rigidbody, so until Start has run the speed reads as 0 and the wheels get
 * nothing. The input stays in force from step to step until SetDriveInput or the stepInput hook
 * replaces it. Signed speed along the heading decides whether a pedal brakes or drives.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace br {

namespace {
constexpr float KmhPerMs = 3.6f;
}

bool VehicleController::boosting() const {
    return std::max(input_.boost, boostInput) >= 0.5f;
}

float VehicleController::TopSpeed() const {
    return maxSpeed * (boosting() ? 1.0f + boostBonus : 1.0f);
}

float VehicleController::currentSpeed() const {
    const Rigidbody* body = body_.Get();
    if (!body) return 0.0f;
    return glm::dot(body->velocity(), transform()->forward()) * KmhPerMs;
}

float VehicleController::SteerLimit() const {
    // The floor of 1 km/h keeps the division below valid when maxSpeed is 0. With the default
    // angles and a top of 100, 50 km/h gives halfway from 30 to 8, so 19 degrees.
    const float top = std::max(TopSpeed(), 1.0f);
    return math::Lerp(maxSteerAngle, highSpeedSteerAngle,
                      math::Clamp01(std::fabs(currentSpeed()) / top));
}

void VehicleController::Reflect(FieldVisitor& visitor) {
    visitor.Visit("FrontLeftWheel", FrontLeftWheel);
    visitor.Visit("FrontRightWheel", FrontRightWheel);
    visitor.Visit("RearLeftWheel", RearLeftWheel);
    visitor.Visit("RearRightWheel", RearRightWheel);
    visitor.Visit("mass", mass);
    visitor.Visit("maxMotorTorque", maxMotorTorque);
    visitor.Visit("maxSpeed", maxSpeed);
    visitor.Visit("maxReverseSpeed", maxReverseSpeed);
    visitor.Visit("maxSteerAngle", maxSteerAngle);
    visitor.Visit("highSpeedSteerAngle", highSpeedSteerAngle);
    visitor.Visit("steerSpeed", steerSpeed);
    visitor.Visit("maxBrakeTorque", maxBrakeTorque);
    visitor.Visit("centerOfMassHeight", centerOfMassHeight);
    visitor.Visit("antiRoll", antiRoll);
    visitor.Visit("downforce", downforce);
    visitor.Visit("driveAllWheels", driveAllWheels);
    visitor.Visit("boostInput", boostInput);
    visitor.Visit("boostBonus", boostBonus);
}

void VehicleController::Awake() {
    FindWheels();
}

void VehicleController::FindWheels() {
    // One missing reference is enough to have all four assigned again, replacing those already
    // set.
    if (FrontLeftWheel && FrontRightWheel && RearLeftWheel && RearRightWheel) return;
    std::vector<WheelCollider*> wheels = gameObject()->GetComponentsInChildren<WheelCollider>(true);
    if (wheels.size() < 4) return;
    const Transform* self = transform();
    // Positions are compared in the vehicle's own frame, so the result does not depend on which
    // way it faces in the world.
    auto local = [self](WheelCollider* w) {
        return self->InverseTransformPoint(w->transform()->position());
    };
    std::sort(wheels.begin(), wheels.end(),
              [&](WheelCollider* a, WheelCollider* b) { return local(a).z > local(b).z; });
    auto leftFirst = [&](WheelCollider*& a, WheelCollider*& b) {
        if (local(a).x > local(b).x) std::swap(a, b);
    };
    leftFirst(wheels[0], wheels[1]);
    leftFirst(wheels[2], wheels[3]);
    FrontLeftWheel = wheels[0];
    FrontRightWheel = wheels[1];
    RearLeftWheel = wheels[2];
    RearRightWheel = wheels[3];
}

void VehicleController::Start() {
    body_ = GetComponent<Rigidbody>();
    Rigidbody* body = body_.Get();
    if (!body) return;
    if (mass > 0.0f) body->mass = mass;
    Vector3 center = body->centerOfMass();
    // Only the height is replaced; the body's sideways and lengthwise balance stays.
    center.y = centerOfMassHeight;
    body->SetCenterOfMass(center);
}

void VehicleController::FixedUpdate() {
    // Runs before anything is derived from the input, so a replaced throttle, steer or boost takes
    // effect in this same step.
    if (stepInput) stepInput(input_);
    Rigidbody* body = body_.Get();
    if (!body) return;
    const float dt = Time::deltaTime();
    const float forwardSpeed = glm::dot(body->velocity(), transform()->forward());
    const float top = TopSpeed();
    const float torque = maxMotorTorque * (boosting() ? 1.0f + boostBonus : 1.0f);
    const float throttle = std::clamp(input_.throttle, -1.0f, 1.0f);
    const float brake = std::clamp(input_.brake, 0.0f, 1.0f);

    float motor = 0.0f;
    float braking = 0.0f;
    // The brake alone counts as a request to reverse, but together with forward throttle it stays
    // a plain brake.
    const bool reversing = throttle < 0.0f || (brake > 0.0f && throttle <= 0.0f);
    if (throttle > 0.0f) {
        // Rolling backwards faster than 0.5 m/s is braked off before the motor may pull forwards;
        // the reverse branch mirrors this.
        if (forwardSpeed < -0.5f) {
            braking = maxBrakeTorque * throttle;
        } else if (forwardSpeed * KmhPerMs < top) {
            motor = torque * throttle;
        }
    }
    if (reversing) {
        const float amount = std::max(-throttle, brake);
        if (forwardSpeed > 0.5f) {
            braking = maxBrakeTorque * amount;
        } else if (-forwardSpeed * KmhPerMs < maxReverseSpeed) {
            // Reverse has half the torque: 9000 at full pedal gives -4500, or -2250 on each of two
            // driven wheels.
            motor = -0.5f * torque * amount;
        }
    } else if (brake > 0.0f) {
        // Brake beats throttle when both are pressed, and the stronger of the two braking demands
        // is kept.
        braking = std::max(braking, maxBrakeTorque * brake);
        motor = 0.0f;
    }
    // Holding still with no input, and easing off above top speed.
    if (motor == 0.0f && braking == 0.0f && std::fabs(forwardSpeed) < 0.8f) {
        braking = maxBrakeTorque * 0.5f;
    }
    // When a boost ends at 130 km/h and the top falls back to 100, this light braking lasts until
    // 103; the margin stops it flickering at the limit.
    if (forwardSpeed * KmhPerMs > top + 3.0f) braking = std::max(braking, maxBrakeTorque * 0.1f);

    WheelCollider* front[2] = {FrontLeftWheel.Get(), FrontRightWheel.Get()};
    WheelCollider* rear[2] = {RearLeftWheel.Get(), RearRightWheel.Get()};
    const float driven = driveAllWheels ? 4.0f : 2.0f;
    for (WheelCollider* w : rear) {
        if (!w) continue;
        w->motorTorque = motor / driven;
        w->brakeTorque = braking;
    }
    const float limit = SteerLimit();
    steer_ =
        math::MoveTowards(steer_, std::clamp(input_.steer, -1.0f, 1.0f) * limit, steerSpeed * dt);
    // The limit shrinks as speed rises, so an angle reached earlier may now exceed it and is cut
    // at once, not at steerSpeed.
    steer_ = std::clamp(steer_, -limit, limit);
    for (WheelCollider* w : front) {
        if (!w) continue;
        // Writing 0 clears earlier torque if driveAllWheels is switched off while driving.
        w->motorTorque = driveAllWheels ? motor / driven : 0.0f;
        w->brakeTorque = braking;
        w->steerAngle = steer_;
    }

    ApplyAntiRoll(front[0], front[1]);
    ApplyAntiRoll(rear[0], rear[1]);
    const float speed = glm::length(body->velocity());
    if (downforce > 0.0f && speed > 1.0f) {
        body->AddForce(-transform()->up() * downforce * speed);
    }
}

void VehicleController::ApplyAntiRoll(WheelCollider* left, WheelCollider* right) {
    Rigidbody* body = body_.Get();
    if (!left || !right || !body || antiRoll <= 0.0f) return;
    WheelHit hitLeft;
    WheelHit hitRight;
    const bool groundedLeft = left->GetGroundHit(hitLeft);
    const bool groundedRight = right->GetGroundHit(hitRight);
    // A wheel off the ground counts as zero travel and receives no force itself. Compressions of
    // 0.10 and 0.06 at stiffness 60000 give 2400 N, up on the left and down on the right.
    const float travelLeft = groundedLeft ? hitLeft.compression : 0.0f;
    const float travelRight = groundedRight ? hitRight.compression : 0.0f;
    const float force = (travelLeft - travelRight) * antiRoll;
    const Vector3 up = transform()->up();
    // The more compressed side is pushed up, the other pulled down.
    if (groundedLeft) body->AddForceAtPosition(up * force, left->transform()->position());
    if (groundedRight) body->AddForceAtPosition(-up * force, right->transform()->position());
}

void VehicleController::OnDisable() {
    for (WheelCollider* w :
         {FrontLeftWheel.Get(), FrontRightWheel.Get(), RearLeftWheel.Get(), RearRightWheel.Get()}) {
        // Only the drive is cut; brake torque and steering angle keep their last values.
        if (w) w->motorTorque = 0.0f;
    }
}

}  // namespace br
