#pragma once

#include "promo/PressHandler.h"

namespace br {

// A button for the achievements, which this game does not keep.
class ShowAchHandler final : public PressHandler {
    BR_COMPONENT(ShowAchHandler)

public:
    void OnPress() override;
};

}  // namespace br
