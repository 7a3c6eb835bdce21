#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "race/GhostRecording.h"

namespace br {

class Transform;

// The ghost of the level's best run: a translucent copy of the bus's look with no collider,
// body, trigger or sound, following the recording on the run's clock, so it has no say in
// the race. It hides when the level is over.
class GhostCar final : public Component {
    BR_COMPONENT(GhostCar)

public:
    // Starts replaying `recording` from its first pose.
    void Play(GhostRecording recording);
    const GhostRecording& recording() const { return recording_; }

    void LateUpdate() override;

private:
    void Pose(double seconds);

    GhostRecording recording_;
    // The front wheels turn with the recorded steer, about their resting rotation.
    std::vector<Transform*> frontWheels_;
    std::vector<Quaternion> wheelRest_;
};

}  // namespace br
