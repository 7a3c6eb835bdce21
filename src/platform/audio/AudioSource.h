#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioGroup.h"
#include "platform/core/Component.h"

namespace br {

class AudioClip;

// Plays one clip. The mixer reads the enabled sources once a frame; playback positions
// come back from it, so `time` and `isPlaying` follow the device (or the null backend).
class AudioSource final : public Component {
    BR_COMPONENT(AudioSource)

public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    // Playback rate; 2 plays an octave higher and twice as fast.
    float pitch = 1.0f;
    bool loop = false;
    // Starts playing whenever the source becomes enabled.
    bool playOnAwake = true;
    bool mute = false;
    // Kept for the device backend; the mix does not shift pitch by motion yet.
    float dopplerLevel = 1.0f;
    // Linear roll-off: full volume within minDistance, silent from maxDistance on.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    // 0 plays flat (music, interface), 1 fully attenuated by distance to the listener.
    float spatialBlend = 0.0f;
    // The mix group whose volume this source follows besides the master volume.
    AudioGroup group = AudioGroup::Effects;

    // Plays the clip from its start, restarting it when already playing.
    void Play();
    // Stops and rewinds.
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Position in seconds of the clip.
    float time() const;
    void SetTime(float seconds);
    // Position in sample frames of the clip.
    double position() const { return position_; }

    // Gain for a listener at `distance`: 1 within minDistance, 0 at maxDistance and beyond.
    static float Attenuation(float distance, float minDistance, float maxDistance);
    // This source's distance gain towards the current listener, blended by spatialBlend.
    float DistanceGain() const;

    // Every enabled source, in the order they were enabled.
    static const std::vector<AudioSource*>& Enabled();

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

private:
    friend class AudioMixer;
    static std::vector<AudioSource*>& EnabledList();

    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0.0;
    // Bumped by every Play so the mixer knows a voice was restarted.
    std::uint32_t playId_ = 0;
};

}  // namespace br
