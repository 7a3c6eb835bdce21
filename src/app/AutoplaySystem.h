#pragma once

#include "platform/core/EngineSystem.h"

namespace br {

// Keeps the autopilot engaged on every player's bus a race puts on the road, for --autoplay.
class AutoplaySystem final : public EngineSystem {
public:
    void OnFrameBegin() override;
};

}  // namespace br
