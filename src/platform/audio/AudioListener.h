#pragma once

#include <array>
#include <vector>

#include "platform/audio/AudioGroup.h"
#include "platform/core/Component.h"

namespace br {

// The ears of the scene: distance attenuation is measured from the first enabled listener.
// The master volume and the pause switch are process-wide, like the engine's own.
class AudioListener final : public Component {
    BR_COMPONENT(AudioListener)

public:
    // Master volume, 0..1, applied to every source in the mix.
    static float volume;
    // Pauses every source where it is while true.
    static bool pause;

    // Volume of a mix group, 0..1 (1 at launch), applied under the master volume.
    static float GroupVolume(AudioGroup group);
    // Clamped to 0..1; not-a-number counts as 0.
    static void SetGroupVolume(AudioGroup group, float volume);
    // Every group back to 1.
    static void ResetGroupVolumes();

    // The listener distances are measured from, or null.
    static AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
    ~AudioListener() override;

private:
    static std::vector<AudioListener*>& Enabled();
    static std::array<float, AudioGroupCount>& GroupVolumes();
};

}  // namespace br
