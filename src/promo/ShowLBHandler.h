#pragma once

#include "promo/PressHandler.h"

namespace br {

// A button for the leaderboards, which this game does not keep.
class ShowLBHandler final : public PressHandler {
    BR_COMPONENT(ShowLBHandler)

public:
    void OnPress() override;
};

}  // namespace br
