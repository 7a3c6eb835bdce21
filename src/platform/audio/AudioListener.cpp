/*
 * Holds the process-wide volume settings and the list of enabled listeners, in the order they were
 * enabled. OnEnable appends and OnDisable erases, so Current gives the one enabled longest, and
 * the next in line takes over when it goes. The list stores raw pointers, which is why the
 * destructor erases too.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace br {

float AudioListener::volume = 1.0f;
bool AudioListener::pause = false;

std::vector<AudioListener*>& AudioListener::Enabled() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

std::array<float, AudioGroupCount>& AudioListener::GroupVolumes() {
    static std::array<float, AudioGroupCount> volumes{1.0f, 1.0f};
    return volumes;
}

float AudioListener::GroupVolume(AudioGroup group) {
    const int index = static_cast<int>(group);
    if (index < 0 || index >= AudioGroupCount) return 1.0f;
    return GroupVolumes()[static_cast<std::size_t>(index)];
}

void AudioListener::SetGroupVolume(AudioGroup group, float volume) {
    const int index = static_cast<int>(group);
    if (index < 0 || index >= AudioGroupCount) return;
    // NaN is tested first because its comparisons are false, so clamp would hand it straight back.
    GroupVolumes()[static_cast<std::size_t>(index)] =
        std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioListener::ResetGroupVolumes() {
    GroupVolumes().fill(1.0f);
}

AudioListener* AudioListener::Current() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

void AudioListener::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) {
        Enabled().push_back(this);
    }
}

void AudioListener::OnDisable() {
    std::erase(Enabled(), this);
}

AudioListener::~AudioListener() {
    std::erase(Enabled(), this);
}

}  // namespace br
