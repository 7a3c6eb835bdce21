/*
 * Keeps the playback state that the control methods set and the mixer reads and updates through
 * friendship. Position counts clip frames, and seconds are converted at the clip's frequency. A
 * change of playId_ tells the mixer that position_ was set here and must win over its own voice.
 * Enabled sources sit in a list of raw pointers, so both disabling and destruction remove them.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace br {

std::vector<AudioSource*>& AudioSource::EnabledList() {
    static std::vector<AudioSource*> sources;
    return sources;
}

const std::vector<AudioSource*>& AudioSource::Enabled() {
    return EnabledList();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        // A disabled source cannot be heard; it stays silent as before.
        Log::Info("-- AudioSource.Play on a disabled source ignored");
        return;
    }
    // Without a clip the source ends up stopped, but the id still changes.
    playing_ = clip != nullptr;
    paused_ = false;
    position_ = 0.0;
    ++playId_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
    // Without a new id the next exchange would copy the old voice's position over the rewind.
    ++playId_;
}

void AudioSource::Pause() {
    // The id stays the same, so the voice resumes where it was.
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

float AudioSource::time() const {
    return clip ? static_cast<float>(position_ / clip->frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!clip) return;
    // 1.5 s at 44100 Hz becomes frame 66150; times outside the clip land on its start or end.
    position_ = std::clamp(static_cast<double>(seconds) * clip->frequency(), 0.0,
                           static_cast<double>(clip->samples()));
    ++playId_;
}

float AudioSource::Attenuation(float distance, float minDistance, float maxDistance) {
    if (distance <= minDistance) return 1.0f;
    // The second test also keeps an empty or reversed range from reaching the division. With a
    // range of 1 to 500, a distance of 250.5 gives 0.5.
    if (distance >= maxDistance || maxDistance <= minDistance) return 0.0f;
    return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
}

float AudioSource::DistanceGain() const {
    const AudioListener* listener = AudioListener::Current();
    if (spatialBlend <= 0.0f || !listener || !transform()) return 1.0f;
    const float distance =
        glm::distance(transform()->position(), listener->transform()->position());
    const float blend = std::min(spatialBlend, 1.0f);
    // A blend of 0.5 with an attenuation of 0.2 gives 0.5 + 0.1 = 0.6.
    return (1.0f - blend) + blend * Attenuation(distance, minDistance, maxDistance);
}

void AudioSource::Reflect(FieldVisitor& visitor) {
    visitor.Visit("volume", volume);
    visitor.Visit("pitch", pitch);
    visitor.Visit("loop", loop);
    visitor.Visit("playOnAwake", playOnAwake);
    visitor.Visit("mute", mute);
    visitor.Visit("dopplerLevel", dopplerLevel);
    visitor.Visit("minDistance", minDistance);
    visitor.Visit("maxDistance", maxDistance);
    visitor.Visit("spatialBlend", spatialBlend);
    visitor.Visit("group", group);
}

const OperationTable& AudioSource::Operations() const {
    static const OperationTable table = OperationTable::Of<AudioSource>({
        {"Play", &AudioSource::Play},
        {"Stop", &AudioSource::Stop},
        {"Pause", &AudioSource::Pause},
        {"UnPause", &AudioSource::UnPause},
    });
    return table;
}

void AudioSource::OnEnable() {
    // A source listed twice would get two voices in the mix.
    if (std::find(EnabledList().begin(), EnabledList().end(), this) == EnabledList().end()) {
        EnabledList().push_back(this);
    }
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Stopping discards the position, so a source enabled again does not resume midway.
    Stop();
    std::erase(EnabledList(), this);
}

AudioSource::~AudioSource() {
    std::erase(EnabledList(), this);
}

}  // namespace br
