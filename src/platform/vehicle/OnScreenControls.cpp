/*
 * Keeps the state of the buttons, tilt and wheel, and turns it into one DriveInput. The press,
 * release and set operations change just that state; Update then builds the input from it and
 * hands it to the vehicle. The controller mode picks which steering source is read, while gas,
 * brake and boost count in every mode.
 */
#include "platform/vehicle/OnScreenControls.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/vehicle/VehicleController.h"

namespace br {

void OnScreenControls::ChangeController(int mode) {
    if (mode < ArrowButtons || mode > SteeringWheel) {
        Log::Infof("-- OnScreenControls: no controller mode {}", mode);
        return;
    }
    controllerMode = mode;
    // Steering state is cleared so that nothing left from an earlier mode steers later; gas, brake
    // and boost stay held.
    left_ = right_ = false;
    tilt_ = 0.0f;
    wheelAngle_ = 0.0f;
}

void OnScreenControls::NextController() {
    // Wraps around: from 2, (2 + 1) % 3 gives 0.
    ChangeController((controllerMode + 1) % 3);
}

void OnScreenControls::SetTilt(float tilt) {
    tilt_ = std::clamp(tilt, -1.0f, 1.0f);
}

void OnScreenControls::SetWheelAngle(float degrees) {
    // std::clamp needs its low bound no higher than its high one, so maxWheelAngle must not be
    // negative.
    wheelAngle_ = std::clamp(degrees, -maxWheelAngle, maxWheelAngle);
}

void OnScreenControls::ReleaseAll() {
    gas_ = brake_ = left_ = right_ = boost_ = false;
    tilt_ = 0.0f;
    wheelAngle_ = 0.0f;
}

DriveInput OnScreenControls::input() const {
    DriveInput input;
    input.throttle = gas_ ? 1.0f : 0.0f;
    input.brake = brake_ ? 1.0f : 0.0f;
    input.boost = boost_ ? 1.0f : 0.0f;
    switch (controllerMode) {
        case ArrowButtons:
            input.steer = (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
            break;
        case Tilt:
            input.steer = tilt_;
            break;
        case SteeringWheel:
            // At a maximum of 90, 45 degrees gives 0.5; the check avoids dividing by zero and
            // steers straight instead.
            input.steer = maxWheelAngle > 0.0f ? wheelAngle_ / maxWheelAngle : 0.0f;
            break;
        default:
            break;
    }
    return input;
}

void OnScreenControls::Reflect(FieldVisitor& visitor) {
    visitor.Visit("controllerMode", controllerMode);
    visitor.Visit("maxWheelAngle", maxWheelAngle);
    visitor.Visit("vehicle", vehicle);
}

const OperationTable& OnScreenControls::Operations() const {
    using C = OnScreenControls;
    // Built once, on the first call, and shared by all instances.
    static const OperationTable table = [] {
        OperationTable t = OperationTable::Of<C>({{"NextController", &C::NextController},
                                                  {"GasDown", &C::GasDown},
                                                  {"GasUp", &C::GasUp},
                                                  {"BrakeDown", &C::BrakeDown},
                                                  {"BrakeUp", &C::BrakeUp},
                                                  {"LeftDown", &C::LeftDown},
                                                  {"LeftUp", &C::LeftUp},
                                                  {"RightDown", &C::RightDown},
                                                  {"RightUp", &C::RightUp},
                                                  {"BoostDown", &C::BoostDown},
                                                  {"BoostUp", &C::BoostUp},
                                                  {"ReleaseAll", &C::ReleaseAll}});
        // These three take an argument, unlike the operations listed above.
        t.Add("ChangeController", &C::ChangeController);
        t.Add("SetTilt", &C::SetTilt);
        t.Add("SetWheelAngle", &C::SetWheelAngle);
        return t;
    }();
    return table;
}

void OnScreenControls::Update() {
    if (VehicleController* target = vehicle.Get()) target->SetDriveInput(input());
}

void OnScreenControls::OnDisable() {
    // Clears the held state, then sends the vehicle a neutral input in place of the last one.
    ReleaseAll();
    if (VehicleController* target = vehicle.Get()) target->SetDriveInput(DriveInput{});
}

}  // namespace br
