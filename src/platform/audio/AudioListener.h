#pragma once

#include <vector>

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

    // The listener distances are measured from, or null.
    static AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
    ~AudioListener() override;

private:
    static std::vector<AudioListener*>& Enabled();
};

}  // namespace br
