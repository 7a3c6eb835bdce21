#pragma once

#include "platform/core/Component.h"

namespace br {

class OnScreenControls;

// Drives the on-screen control set on the same object from the keyboard (and a gamepad, which
// arrives as the same keys): Up/W gas, Down/S brake, Left/A and Right/D steer, Left Shift boost.
// Keys press the set's own controls, so they obey its mode and are held back with it: in the
// tilt mode they tilt fully, in the steering-wheel mode they turn the wheel to its stop. Only
// changes are passed on, so touches on the same set keep working alongside.
class KeyboardControls final : public Component {
    BR_COMPONENT(KeyboardControls)

public:
    void Update() override;
    void OnDisable() override;

private:
    void Apply(OnScreenControls& controls);

    bool gas_ = false;
    bool brake_ = false;
    bool boost_ = false;
    int steer_ = 0;
};

}  // namespace br
