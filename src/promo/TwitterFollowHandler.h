#pragma once

#include "promo/RewardPressHandler.h"

namespace br {

// A button that opens the maker's Twitter account and pays RewardCoins.
class TwitterFollowHandler final : public RewardPressHandler {
    BR_COMPONENT(TwitterFollowHandler)

public:
    void OnPress() override;
};

}  // namespace br
