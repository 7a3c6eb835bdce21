#include "app/AutoplaySystem.h"

#include "race/Autopilot.h"

namespace br {

void AutoplaySystem::OnFrameBegin() {
    // Once per bus: a bus that already has its autopilot keeps whatever the driver set.
    if (!Autopilot::HasPilot()) Autopilot::Engage(true);
}

}  // namespace br
