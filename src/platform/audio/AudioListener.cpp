#include "platform/audio/AudioListener.h"

#include <algorithm>

namespace br {

float AudioListener::volume = 1.0f;
bool AudioListener::pause = false;

std::vector<AudioListener*>& AudioListener::Enabled() {
    static std::vector<AudioListener*> listeners;
    return listeners;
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
