#pragma once

#include "platform/core/Component.h"

namespace br {

// Opens the welcome gift page when the start-up scene starts, on a device that has not taken
// the gift yet.
class WelcomeGiftOpener final : public Component {
    BR_COMPONENT(WelcomeGiftOpener)

public:
    void Start() override;
};

}  // namespace br
