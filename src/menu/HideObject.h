#pragma once

#include "platform/core/Component.h"

namespace br {

// Removes its object from multiplayer races; single-player play leaves it alone.
class HideObject final : public Component {
    BR_COMPONENT(HideObject)

public:
    void Start() override;
};

}  // namespace br
