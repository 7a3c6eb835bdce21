#pragma once

#include <cstdint>

#include "platform/audio/AudioBackend.h"

namespace br {

// Sound through SDL's audio callback: the device thread pulls AudioMixer::Render in stereo
// at 48000 Hz, which SDL converts to what the device takes. The mixer applies the listener's
// master volume and each source's distance attenuation.
//
// Without a device (no sound card, CI) it falls back to stepping playback like the null
// backend, with one log line, so one-shots still end and the game runs on silently.
class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Always true: either the device plays or the silent fallback steps playback.
    bool Open(AudioMixer& mixer) override;
    void Close() override;
    void Step(AudioMixer& mixer) override;

    // Starts SDL's audio layer now rather than at the first Open; it may start a sound server,
    // so a program calls this before it starts threads of its own. False without a device.
    static bool StartSubsystem();

    bool hasDevice() const { return device_ != 0; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

private:
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID
    int sampleRate_ = 0;
    int channels_ = 0;
    AudioMixer* mixer_ = nullptr;
};

}  // namespace br
