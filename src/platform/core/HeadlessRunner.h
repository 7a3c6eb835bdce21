#pragma once

#include <functional>

namespace br {

// Steps whole frames of the engine at a fixed real-time delta, with no window.
// Tests, benchmarks and the automation driver run the game through it.
class HeadlessRunner {
public:
    static constexpr float DefaultDelta = 1.0f / 60.0f;

    explicit HeadlessRunner(float frameDelta = DefaultDelta) : frameDelta_(frameDelta) {}

    float frameDelta() const { return frameDelta_; }
    void Step(int frames = 1);
    // Steps round(seconds / delta) frames, whatever the time scale.
    void StepSeconds(float seconds);
    // Steps until the condition holds or `maxFrames` have run; true when it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);

private:
    float frameDelta_;
};

}  // namespace br
