#pragma once

#include "platform/core/Component.h"

namespace br {

// Applies the per-launch sound flag to the master volume whenever its object appears.
class AudioListenerCheck final : public Component {
    BR_COMPONENT(AudioListenerCheck)

public:
    void OnEnable() override;
};

}  // namespace br
