#pragma once

#include "platform/core/EngineSystem.h"

namespace br {

// Commits the saved values changed during a frame once, at the end of that frame.
class PrefsCommitSystem final : public EngineSystem {
public:
    void OnFrameEnd() override;
};

}  // namespace br
