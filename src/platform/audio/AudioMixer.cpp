/*
 * Turns playing sources into voices and mixes them into float output. Exchange pairs each source
 * with its previous voice by handle and play id, copies progress back, then rebuilds the voice
 * list. Between exchanges Render or Advance moves the voices on through Step. A voice carries
 * copies of the settings and shares ownership of its clip, so rendering touches no AudioSource.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace br {

void AudioMixer::Exchange(const std::vector<AudioSource*>& sources) {
    std::vector<Voice> next;
    next.reserve(sources.size());
    const float master = std::clamp(AudioListener::volume, 0.0f, 1.0f);
    const bool paused = AudioListener::pause;

    // The new list is reserved before locking, so filling it does not reallocate while the device
    // thread may be waiting.
    std::lock_guard lock(mutex_);
    for (AudioSource* source : sources) {
        auto previous = std::find_if(voices_.begin(), voices_.end(),
                                     [&](const Voice& v) { return v.source == source->Handle(); });
        // Play, Stop and SetTime change the play id, which keeps an old voice from overwriting the
        // position they set. After SetTime(2) on a voice at 5 s the ids differ, so the new voice
        // starts at 2 s.
        const bool sameRun = previous != voices_.end() && previous->playId == source->playId_;
        if (sameRun) {
            source->position_ = previous->position;
            if (previous->ended) {
                // A one-shot ran out on the device: stopped and rewound.
                source->playing_ = false;
                source->paused_ = false;
                source->position_ = 0.0;
            }
        }
        if (!source->playing_ || !source->clip) continue;
        Voice voice;
        voice.source = source->Handle();
        voice.playId = source->playId_;
        voice.clip = source->clip;
        // A muted source keeps its voice at gain 0, so its position still advances. Source volume
        // has no upper limit here; Render clamps the final sum instead.
        voice.gain = source->mute
                         ? 0.0f
                         : std::max(0.0f, source->volume) * master *
                               AudioListener::GroupVolume(source->group) * source->DistanceGain();
        voice.pitch = std::max(0.0f, source->pitch);
        voice.loop = source->loop;
        voice.paused = source->paused_ || paused;
        voice.position = source->position_;
        next.push_back(std::move(voice));
    }
    voices_ = std::move(next);
}

// With a length of 100, moving 5 frames from 98 gives 103: a loop continues at 3, a one-shot parks
// at 100 and ends. An empty clip ends even when looping, because fmod by zero gives NaN.
void AudioMixer::Step(Voice& voice, double frames) {
    const double length = voice.clip->samples();
    voice.position += frames;
    if (voice.position < length) return;
    if (voice.loop && length > 0.0) {
        voice.position = std::fmod(voice.position, length);
    } else {
        voice.position = length;
        voice.ended = true;
    }
}

void AudioMixer::Render(float* out, int frames, int channels, int sampleRate) {
    const int outChannels = std::clamp(channels, 1, 2);
    std::fill(out, out + static_cast<std::size_t>(frames) * static_cast<std::size_t>(outChannels),
              0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.paused || voice.ended) continue;
        const AudioClip& clip = *voice.clip;
        const int length = clip.samples();
        // An empty clip has no frame 0 to read, so it ends before the sampling loop.
        if (length == 0) {
            voice.ended = true;
            continue;
        }
        // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 48000 Hz output moves
        // 0.459375 frames each time.
        const double step =
            static_cast<double>(voice.pitch) * clip.frequency() / static_cast<double>(sampleRate);
        for (int i = 0; i < frames && !voice.ended; ++i) {
            // Linear interpolation; a looping clip blends its last frame into its first.
            const int a = static_cast<int>(voice.position);
            const float frac = static_cast<float>(voice.position - a);
            int b = a + 1;
            // A one-shot has no frame after its last, so it holds that sample.
            if (b >= length) b = voice.loop ? 0 : a;
            for (int c = 0; c < outChannels; ++c) {
                // Mono output folds a stereo clip down; mono clips feed both sides.
                float s = 0.0f;
                if (outChannels == 1 && clip.channels() == 2) {
                    s = 0.5f * (clip.Sample(a, 0) + clip.Sample(a, 1) +
                                frac * (clip.Sample(b, 0) + clip.Sample(b, 1) - clip.Sample(a, 0) -
                                        clip.Sample(a, 1)));
                } else {
                    const float sa = clip.Sample(a, c);
                    s = sa + frac * (clip.Sample(b, c) - sa);
                }
                out[static_cast<std::size_t>(i) * outChannels + c] += s * voice.gain;
            }
            Step(voice, step);
        }
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(frames) * outChannels; ++i) {
        // Voices add up without limit: two at 0.7 make 1.4, which is cut to 1.
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

void AudioMixer::Advance(double seconds) {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.paused || voice.ended) continue;
        // At pitch 2, 0.02 s of a 44100 Hz clip is 1764 frames.
        Step(voice, seconds * voice.pitch * voice.clip->frequency());
    }
}

int AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void AudioMixer::Clear() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

}  // namespace br
