/*
 * Polls the keys each frame and turns them into press and release calls on the OnScreenControls of
 * the same object, doing nothing when there is none. The fields hold the key state of the previous
 * pass, and a control is called just when its key state differs from that.
 */
#include "platform/vehicle/KeyboardControls.h"

#include "platform/input/Input.h"
#include "platform/vehicle/OnScreenControls.h"

namespace br {
namespace {

bool Held(KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b); }

}  // namespace

void KeyboardControls::Update() {
    if (OnScreenControls* controls = GetComponent<OnScreenControls>()) Apply(*controls);
}

void KeyboardControls::Apply(OnScreenControls& controls) {
    const bool gas = Held(KeyCode::UpArrow, KeyCode::W);
    const bool brake = Held(KeyCode::DownArrow, KeyCode::S);
    const bool boost = Input::GetKey(KeyCode::LeftShift);
    // Opposite keys cancel out: right alone gives 1, left alone -1, both 0.
    const int steer = (Held(KeyCode::RightArrow, KeyCode::D) ? 1 : 0) -
                      (Held(KeyCode::LeftArrow, KeyCode::A) ? 1 : 0);

    if (gas != gas_) gas ? controls.GasDown() : controls.GasUp();
    if (brake != brake_) brake ? controls.BrakeDown() : controls.BrakeUp();
    if (boost != boost_) boost ? controls.BoostDown() : controls.BoostUp();
    if (steer != steer_) {
        switch (controls.controllerMode) {
            case OnScreenControls::ArrowButtons:
                // Both arrows are let go first, so a jump from -1 to 1 can't leave left held and
                // cancel right.
                controls.LeftUp();
                controls.RightUp();
                if (steer < 0) controls.LeftDown();
                if (steer > 0) controls.RightDown();
                break;
            case OnScreenControls::Tilt:
                controls.SetTilt(static_cast<float>(steer));
                break;
            case OnScreenControls::SteeringWheel:
                controls.SetWheelAngle(static_cast<float>(steer) * controls.maxWheelAngle);
                break;
            default:
                break;
        }
    }
    gas_ = gas;
    brake_ = brake;
    boost_ = boost;
    steer_ = steer;
}

// Forgetting the keys makes one still held on re-enabling count as a new press.
void KeyboardControls::OnDisable() {
    gas_ = brake_ = boost_ = false;
    steer_ = 0;
}

}  // namespace br
