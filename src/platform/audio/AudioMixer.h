#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Object.h"

namespace br {

class AudioClip;
class AudioSource;

// Mixes every playing source. The main loop hands it a snapshot of the sources once a frame
// (Exchange); the device thread renders from that snapshot (Render). One mutex guards the
// snapshot, held briefly on both sides.
class AudioMixer {
public:
    // Main loop: reads back positions and finished one-shots into the sources, then
    // publishes their current clip, gain, pitch and loop settings.
    void Exchange(const std::vector<AudioSource*>& sources);
    // Device thread: writes `frames` interleaved frames of `channels` (1 or 2) at
    // `sampleRate` into `out`, clamped to [-1, 1], and advances the voices.
    void Render(float* out, int frames, int channels, int sampleRate);
    // Advances the voices by `seconds` without producing sound (the null device).
    void Advance(double seconds);

    int voiceCount() const;
    void Clear();

private:
    struct Voice {
        ObjectHandle source;
        std::uint32_t playId = 0;
        std::shared_ptr<const AudioClip> clip;
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
        double position = 0.0;
        bool ended = false;
    };
    // Moves a voice on by `frames` of its clip; marks a one-shot that runs out as ended.
    static void Step(Voice& voice, double frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
};

}  // namespace br
