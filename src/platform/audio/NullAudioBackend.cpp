/*
 * Moves the mixer's voices on by the frame time of the chosen clock.
 */
#include "platform/audio/NullAudioBackend.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/Time.h"

namespace br {

void NullAudioBackend::Step(AudioMixer& mixer) {
    mixer.Advance(clock_ == Clock::Real ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace br
