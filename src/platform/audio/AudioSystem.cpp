#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace br {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_->Open(mixer_)) Log::Error("-- audio device could not be opened; playing silent");
}

AudioSystem::~AudioSystem() {
    backend_->Close();
}

void AudioSystem::OnRender() {
    // Publish this frame's plays, stops and settings, let the backend move playback on,
    // then read the positions back so sources report the state after this frame.
    mixer_.Exchange(AudioSource::Enabled());
    backend_->Step(mixer_);
    mixer_.Exchange(AudioSource::Enabled());
}

}  // namespace br
