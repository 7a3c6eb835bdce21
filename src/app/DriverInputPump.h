#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"

namespace br {

// The driver's input: keys and touches queued by requests reach the next frame; a key the
// driver pressed goes up again in the frame after.
class DriverInputPump final : public EngineSystem {
public:
    ScriptedInput& source() { return source_; }
    // Down in the next frame, up in the frame after that.
    void TapKey(KeyCode key);
    void OnFrameEnd() override;

private:
    ScriptedInput source_;
    std::vector<KeyCode> pressed_;  // queued, down in the coming frame
};

}  // namespace br
