#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace br {
namespace {

constexpr int Channels = 2;
constexpr int PreferredRates[] = {48000, 44100};
// About 21 ms at 48 kHz: short enough for engine sounds to follow the throttle.
constexpr Uint16 BufferFrames = 1024;

}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
    Close();
}

bool SdlAudioBackend::Open(AudioMixer& mixer) {
    Close();
    mixer_ = &mixer;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Errorf("-- no audio device ({}); sound runs silent", SDL_GetError());
        return true;
    }
    subsystemStarted_ = true;
    for (int rate : PreferredRates) {
        SDL_AudioSpec wanted{};
        wanted.freq = rate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = Channels;
        wanted.samples = BufferFrames;
        wanted.userdata = this;
        wanted.callback = [](void* userdata, Uint8* stream, int bytes) {
            auto* self = static_cast<SdlAudioBackend*>(userdata);
            const int frames = bytes / static_cast<int>(Channels * sizeof(float));
            self->mixer_->Render(reinterpret_cast<float*>(stream), frames, Channels,
                                 self->sampleRate_);
        };
        SDL_AudioSpec obtained{};
        // SDL converts if the hardware differs, so the callback always sees this format.
        sampleRate_ = rate;
        channels_ = Channels;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (device_ != 0) break;
    }
    if (device_ == 0) {
        Log::Errorf("-- no audio device ({}); sound runs silent", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
        sampleRate_ = channels_ = 0;
        return true;
    }
    SDL_PauseAudioDevice(device_, 0);
    Log::Infof("-- audio: {} Hz stereo on \"{}\"", sampleRate_, SDL_GetCurrentAudioDriver());
    return true;
}

void SdlAudioBackend::Close() {
    if (device_ != 0) {
        // Waits for a running callback, so the mixer is free afterwards.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
    mixer_ = nullptr;
}

void SdlAudioBackend::Step(AudioMixer& mixer) {
    // The device moves playback on by itself; without one, keep time as the null backend does.
    if (device_ == 0) mixer.Advance(Time::unscaledDeltaTime());
}

}  // namespace br
