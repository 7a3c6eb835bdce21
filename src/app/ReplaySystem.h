#pragma once

#include <cstdint>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/DriveInput.h"

namespace br {

class VehicleController;

// What recording a race and playing one back share: the frame count since the race started,
// and a hook on the player's bus (each bus a race puts on the road, a retry's too) that sees
// the input of every physics step.
class ReplaySystem : public EngineSystem {
public:
    ReplaySystem() = default;
    ReplaySystem(const ReplaySystem&) = delete;
    ReplaySystem& operator=(const ReplaySystem&) = delete;
    ~ReplaySystem() override;

    // Frames run since the first one.
    std::uint32_t frame() const { return frame_; }

protected:
    // Hooks the bus of the race now running, once per bus.
    void BindPlayerBus();
    void UnbindPlayerBus();
    // The input the bus is about to drive this step with.
    virtual void OnStep(DriveInput& input) = 0;

    std::uint32_t frame_ = 0;

private:
    Ref<VehicleController> bus_;
};

}  // namespace br
