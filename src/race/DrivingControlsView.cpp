/*
 * Turns held keys, a finger on the wheel and the pause action into calls on the control set and
 * the pages, once a frame. Update binds the bus first, then matches the visible graphics to the
 * mode, then reads the input, and last turns the wheel graphic to the angle just set. The key
 * flags remember which presses came from a key, so that only those are released again. Without a
 * control set only the pause action works.
 */
#include "race/DrivingControlsView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/OnScreenControls.h"
#include "platform/vehicle/VehicleController.h"
#include "race/IngameManager.h"
#include "race/UIManager.h"
#include "state/ControlBindings.h"

namespace br {

void DrivingControlsView::Reflect(FieldVisitor& v) {
    v.Visit("controls", controls);
    v.Visit("ArrowButtons", ArrowButtons);
    v.Visit("SteeringWheel", SteeringWheel);
    v.Visit("keySteerSpeed", keySteerSpeed);
}

const OperationTable& DrivingControlsView::Operations() const {
    static const OperationTable table = OperationTable::Of<DrivingControlsView>(
        {{"CentreWheel", &DrivingControlsView::CentreWheel}});
    return table;
}

void DrivingControlsView::CentreWheel() {
    if (OnScreenControls* set = controls.Get()) set->SetWheelAngle(0.0f);
}

void DrivingControlsView::Awake() {
    ControlBindings::Apply();
}

void DrivingControlsView::Update() {
    ReadPauseKey();
    OnScreenControls* set = controls.Get();
    if (!set) return;
    BindPlayerBus(*set);
    ShowMode(*set);
    ReadKeys(*set);
    if (SteeringWheel) {
        SteeringWheel->transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, -set->wheelAngle()));
    }
}

void DrivingControlsView::BindPlayerBus(OnScreenControls& set) {
    // Bound once per bus: a driver that takes the bus over later (the autopilot) unhooks the
    // controls and must not be overruled.
    const IngameManager* level = IngameManager::Obj.Get();
    GameObject* bus = level ? level->_player.Get() : nullptr;
    if (!bus || bus == boundBus_.Get()) return;
    // Remembers the object, not its VehicleController, so set.vehicle is written once for this bus
    // and again only when another object takes its place.
    boundBus_ = bus;
    set.vehicle = bus->GetComponent<VehicleController>();
}

void DrivingControlsView::ShowMode(const OnScreenControls& set) {
    // Any other mode, such as tilt, hides both holders. SetActive is called only on a real change.
    const bool wheel = set.controllerMode == OnScreenControls::SteeringWheel;
    const bool arrows = set.controllerMode == OnScreenControls::ArrowButtons;
    if (ArrowButtons && ArrowButtons->activeSelf() != arrows) ArrowButtons->SetActive(arrows);
    if (SteeringWheel && SteeringWheel->activeSelf() != wheel) SteeringWheel->SetActive(wheel);
}

void DrivingControlsView::ReadPauseKey() {
    // As the pause button does, but only while the race really runs.
    if (!ControlBindings::Down(ControlBindings::Pause)) return;
    UIManager* pages = UIManager::Obj.Get();
    if (pages && !pages->Halted()) pages->ShowPausePage();
}

void DrivingControlsView::ReadKeys(OnScreenControls& set) {
    const auto held = [](std::string_view action) {
        return ControlBindings::Held(action) ? 1.0f : 0.0f;
    };
    // Opposite keys cancel: gas and brake together give 0, which counts as neither.
    const float vertical = held(ControlBindings::Gas) - held(ControlBindings::Brake);
    const float horizontal = held(ControlBindings::Right) - held(ControlBindings::Left);
    // down() repeats each frame while the key is held, and up() runs once on release. Because up()
    // needs the flag, idle keys do not release a button that a finger is pressing.
    auto follow = [](bool wanted, bool& held, auto down, auto up) {
        if (wanted) {
            down();
            held = true;
        } else if (held) {
            up();
            held = false;
        }
    };
    follow(
        vertical > 0.0f, keyGas_, [&] { set.GasDown(); }, [&] { set.GasUp(); });
    follow(
        vertical < 0.0f, keyBrake_, [&] { set.BrakeDown(); }, [&] { set.BrakeUp(); });

    if (set.controllerMode == OnScreenControls::SteeringWheel) {
        // A finger on the wheel wins over the steering keys for this frame.
        float dragged = 0.0f;
        if (DraggedWheelAngle(set, dragged)) {
            set.SetWheelAngle(dragged);
            return;
        }
        // The wheel heads for full lock or, with no key held, back to 0, by at most one step: 270
        // degrees per second at 0.02 s is 5.4 degrees. keySteerSpeed must not be negative, since
        // clamp needs a lower bound that is not above the upper one.
        const float wanted = horizontal * set.maxWheelAngle;
        const float step = keySteerSpeed * Time::deltaTime();
        const float now = set.wheelAngle();
        set.SetWheelAngle(now + std::clamp(wanted - now, -step, step));
    } else if (set.controllerMode == OnScreenControls::Tilt) {
        // Keys tilt fully; with none held the phone's tilt (if any) is left alone.
        if (horizontal != 0.0f || keyTilt_) set.SetTilt(horizontal);
        // Carries the key state into the next frame, so a tilt of 0 is sent once after the keys
        // are let go; without it the last full tilt would stay.
        keyTilt_ = horizontal != 0.0f;
    } else {
        follow(
            horizontal < 0.0f, keyLeft_, [&] { set.LeftDown(); }, [&] { set.LeftUp(); });
        follow(
            horizontal > 0.0f, keyRight_, [&] { set.RightDown(); }, [&] { set.RightUp(); });
    }
}

// Writes degrees only when the result is true.
bool DrivingControlsView::DraggedWheelAngle(const OnScreenControls& set, float& degrees) const {
    if (!SteeringWheel || !SteeringWheel->activeInHierarchy()) return false;
    const auto* button = SteeringWheel->GetComponent<Button>();
    const auto* rect = SteeringWheel->GetComponent<RectTransform>();
    if (!button || !rect || !button->pressed()) return false;
    const Canvas* canvas = rect->canvas();
    if (!canvas) return false;
    const Rect area = rect->rect();
    const Vector2 centre = canvas->CanvasToScreen(area.center());
    const float radius = 0.5f * area.size.x * canvas->scaleFactor();
    if (radius <= 0.0f) return false;
    // Only the sideways distance from the centre counts. A wheel 200 units wide at scale 1.5 has a
    // radius of 150 pixels, so a pointer 75 to the right asks for half of maxWheelAngle; beyond
    // the rim the angle stays at its limit.
    const float offset = (Input::mousePosition().x - centre.x) / radius;
    degrees = std::clamp(offset, -1.0f, 1.0f) * set.maxWheelAngle;
    return true;
}

}  // namespace br
