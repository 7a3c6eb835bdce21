/*
 * Advances the engine by calling Frame repeatedly with one constant delta, independent of the wall
 * clock.
 */
#include "platform/core/HeadlessRunner.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace br {

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Get().Frame(frameDelta_);
}

void HeadlessRunner::StepSeconds(float seconds) {
    // Rounding keeps a quotient such as 5.9999 at 6 frames, where truncation would give 5.
    Step(static_cast<int>(std::lround(seconds / frameDelta_)));
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Engine::Get().Frame(frameDelta_);
    }
    // The last frame may have met the condition.
    return condition();
}

}  // namespace br
