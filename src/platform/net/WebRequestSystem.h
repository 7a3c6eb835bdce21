#pragma once

#include "platform/core/EngineSystem.h"

namespace br {

// Moves web requests on at the start of every frame and delivers those that finished, so
// completions and the routines awaiting them run on the main loop.
class WebRequestSystem final : public EngineSystem {
public:
    void OnFrameBegin() override;
};

}  // namespace br
