#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/DriveInput.h"

namespace br {

class VehicleController;

// The on-screen driving control set. Buttons call the press and release operations; the
// tilt reading and the steering wheel's angle are set by the input layer. The resulting
// DriveInput is handed to `vehicle` every frame when one is set. Nothing is drawn here.
class OnScreenControls final : public Component {
    BR_COMPONENT(OnScreenControls)

public:
    static constexpr int ArrowButtons = 0;
    static constexpr int Tilt = 1;
    static constexpr int SteeringWheel = 2;

    int controllerMode = SteeringWheel;
    // The wheel's angle, in degrees, that gives full lock.
    float maxWheelAngle = 90.0f;
    Ref<VehicleController> vehicle;

    // Switches to mode 0, 1 or 2; any other value is ignored.
    void ChangeController(int mode);
    // The next mode after the current one.
    void NextController();

    void GasDown() { gas_ = true; }
    void GasUp() { gas_ = false; }
    void BrakeDown() { brake_ = true; }
    void BrakeUp() { brake_ = false; }
    void LeftDown() { left_ = true; }
    void LeftUp() { left_ = false; }
    void RightDown() { right_ = true; }
    void RightUp() { right_ = false; }
    void BoostDown() { boost_ = true; }
    void BoostUp() { boost_ = false; }
    // Sideways tilt of the device, -1 .. 1; steers in tilt mode.
    void SetTilt(float tilt);
    float tilt() const { return tilt_; }
    // Degrees the on-screen wheel is turned, positive to the right.
    void SetWheelAngle(float degrees);
    float wheelAngle() const { return wheelAngle_; }
    // Lets go of every button and centres the wheel and tilt.
    void ReleaseAll();

    DriveInput input() const;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void Update() override;
    void OnDisable() override;

private:
    bool gas_ = false;
    bool brake_ = false;
    bool left_ = false;
    bool right_ = false;
    bool boost_ = false;
    float tilt_ = 0.0f;
    float wheelAngle_ = 0.0f;
};

}  // namespace br
