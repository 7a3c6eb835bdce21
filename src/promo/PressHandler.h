#pragma once

#include "platform/core/Component.h"

namespace br {

// A component that gives the button on its object its press when it starts; the single-button
// handlers of the social and game-service buttons derive from it.
class PressHandler : public Component {
public:
    PressHandler() { SetUpdatable(false); }

    void Start() override;
    // What a press does.
    virtual void OnPress() = 0;
};

}  // namespace br
