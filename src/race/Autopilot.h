#pragma once

#include "platform/core/Component.h"

namespace br {

class OnScreenControls;

// Lets the player's bus drive itself along the track: an AiCarController on the bus drives it
// through its VehicleController, so the bus obeys the same rules as under the player. While
// engaged, the on-screen controls stop feeding the bus; the driver waits while the race still
// holds the controls back.
class Autopilot final : public Component {
    BR_COMPONENT(Autopilot)

public:
    // Engages or releases the autopilot on the current player's bus; false when there is none.
    static bool Engage(bool on);
    static bool IsEngaged();
    // True when the current player's bus has been given an autopilot, engaged or not.
    static bool HasPilot();

    void Update() override;
    void OnDisable() override;

private:
    Ref<OnScreenControls> detachedControls_;
};

}  // namespace br
