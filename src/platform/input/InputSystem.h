#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/InputEvent.h"

namespace br {

class InputSource;

// Latches the source's events into Input at the start of every frame. Add it to the engine
// before any system that reads Input (the interface's pointer routing).
class InputSystem final : public EngineSystem {
public:
    explicit InputSystem(InputSource* source = nullptr);
    ~InputSystem() override;

    // The source is not owned; null leaves every key released and no touches.
    void SetSource(InputSource* source) { source_ = source; }
    InputSource* source() const { return source_; }

    void OnFrameBegin() override;

private:
    InputSource* source_ = nullptr;
    std::vector<InputEvent> events_;
};

}  // namespace br
