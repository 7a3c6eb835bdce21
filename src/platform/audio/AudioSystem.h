#pragma once

#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/core/EngineSystem.h"

namespace br {

class AudioBackend;

// Drives sound from the frame loop after LateUpdate: the mixer swaps state with the enabled
// sources and the backend moves playback on. EngineServices adds it to the engine.
class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    AudioMixer& mixer() { return mixer_; }
    AudioBackend& backend() { return *backend_; }

    void OnRender() override;
    void OnEngineReset() override { mixer_.Clear(); }

private:
    AudioMixer mixer_;
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace br
