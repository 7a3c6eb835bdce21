#pragma once

#include "platform/core/Component.h"

namespace br {

class OnScreenControls;
class VehicleController;

// Connects the on-screen control set to the player's bus once the level has placed it, shows
// the arrow buttons or the steering wheel for the current mode, turns the wheel while a finger
// drags it, and lets the keyboard and a gamepad drive too: the driving actions of
// ControlBindings press the on-screen controls, and the pause action the pause button.
class DrivingControlsView final : public Component {
    BR_COMPONENT(DrivingControlsView)

public:
    Ref<OnScreenControls> controls;
    // Holder of the left and right buttons (mode 0).
    Ref<GameObject> ArrowButtons;
    // The steering-wheel graphic with its button (mode 2).
    Ref<GameObject> SteeringWheel;
    // How fast keyboard steering turns the wheel, degrees per second.
    float keySteerSpeed = 270.0f;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    // Puts the player's saved keys into the input bindings for this race.
    void Awake() override;
    void Update() override;

    // Lets go of the wheel: back to straight ahead.
    void CentreWheel();

private:
    void BindPlayerBus(OnScreenControls& set);
    void ShowMode(const OnScreenControls& set);
    void ReadKeys(OnScreenControls& set);
    void ReadPauseKey();
    // The wheel angle a finger on the wheel asks for, or false when none holds it.
    bool DraggedWheelAngle(const OnScreenControls& set, float& degrees) const;

    Ref<GameObject> boundBus_;
    bool keyGas_ = false;
    bool keyBrake_ = false;
    bool keyLeft_ = false;
    bool keyRight_ = false;
    bool keyTilt_ = false;
};

}  // namespace br
