#pragma once

#include "platform/audio/AudioBackend.h"

namespace br {

// No device: each frame moves every playing voice on by the frame's time, so one-shots end
// and `isPlaying` reads as it would with sound. Real time by default, as a sound card plays
// through pauses; game time on request.
class NullAudioBackend final : public AudioBackend {
public:
    enum class Clock { Real, Game };

    explicit NullAudioBackend(Clock clock = Clock::Real) : clock_(clock) {}

    bool Open(AudioMixer&) override { return true; }
    void Close() override {}
    void Step(AudioMixer& mixer) override;

private:
    Clock clock_;
};

}  // namespace br
