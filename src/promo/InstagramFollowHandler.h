#pragma once

#include "promo/RewardPressHandler.h"

namespace br {

// A button that opens the maker's Instagram account and pays RewardCoins.
class InstagramFollowHandler final : public RewardPressHandler {
    BR_COMPONENT(InstagramFollowHandler)

public:
    void OnPress() override;
};

}  // namespace br
