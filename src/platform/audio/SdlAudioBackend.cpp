#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace br {
namespace {

constexpr int Channels = 2;
// SDL converts to whatever the device takes, so one rate serves every device.
constexpr int Rate = 48000;
// About 21 ms at 48 kHz: short enough for engine sounds to follow the throttle.
constexpr Uint16 BufferFrames = 1024;

// SDL's audio subsystem starts once per process and stays up until the process ends:
// stopping it waits on SDL's device thread, about a tenth of a second on a machine without a
// sound card, and every window opened later would pay for starting it again.
bool StartAudioSubsystem() {
    static const bool started = [] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Errorf("-- no audio device ({}); sound runs silent", SDL_GetError());
            return false;
        }
        std::atexit([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
        return true;
    }();
    return started;
}

}  // namespace

bool SdlAudioBackend::StartSubsystem() {
    return StartAudioSubsystem();
}

SdlAudioBackend::~SdlAudioBackend() {
    Close();
}

bool SdlAudioBackend::Open(AudioMixer& mixer) {
    Close();
    mixer_ = &mixer;
    if (!StartAudioSubsystem()) return true;
    SDL_AudioSpec wanted{};
    wanted.freq = Rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Channels;
    wanted.samples = BufferFrames;
    wanted.userdata = this;
    wanted.callback = [](void* userdata, Uint8* stream, int bytes) {
        auto* self = static_cast<SdlAudioBackend*>(userdata);
        const int frames = bytes / static_cast<int>(Channels * sizeof(float));
        self->mixer_->Render(reinterpret_cast<float*>(stream), frames, Channels, self->sampleRate_);
    };
    SDL_AudioSpec obtained{};
    // SDL converts if the hardware differs, so the callback always sees this format.
    sampleRate_ = Rate;
    channels_ = Channels;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        Log::Errorf("-- no audio device ({}); sound runs silent", SDL_GetError());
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
    mixer_ = nullptr;
}

void SdlAudioBackend::Step(AudioMixer& mixer) {
    // The device moves playback on by itself; without one, keep time as the null backend does.
    if (device_ == 0) mixer.Advance(Time::unscaledDeltaTime());
}

}  // namespace br
