#pragma once

#include "platform/core/Component.h"

namespace br {

// Keeps its object, and the tree it belongs to, alive across scene loads.
class DontDestroyOnLoad final : public Component {
    BR_COMPONENT(DontDestroyOnLoad)

public:
    void Awake() override;
};

}  // namespace br
