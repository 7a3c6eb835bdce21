#pragma once

#include "platform/core/Component.h"

namespace br {

// Hides its object right after the components before it have woken, so a page records itself
// and closes its own parts, then waits closed until something opens it.
class HiddenAtStart final : public Component {
    BR_COMPONENT(HiddenAtStart)

public:
    HiddenAtStart() { SetUpdatable(false); }

    void Awake() override;
};

}  // namespace br
