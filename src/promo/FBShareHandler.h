#pragma once

#include "promo/RewardPressHandler.h"

namespace br {

// A button that shares the game's link and pays RewardCoins.
class FBShareHandler final : public RewardPressHandler {
    BR_COMPONENT(FBShareHandler)

public:
    void OnPress() override;
};

}  // namespace br
