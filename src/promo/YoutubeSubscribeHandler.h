#pragma once

#include "promo/RewardPressHandler.h"

namespace br {

// A button that opens the maker's YouTube channel and pays RewardCoins.
class YoutubeSubscribeHandler final : public RewardPressHandler {
    BR_COMPONENT(YoutubeSubscribeHandler)

public:
    void OnPress() override;
};

}  // namespace br
