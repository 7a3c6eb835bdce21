#pragma once

#include "promo/RewardPressHandler.h"

namespace br {

// A button that opens the maker's Facebook page and pays RewardCoins.
class FBLikeHandler final : public RewardPressHandler {
    BR_COMPONENT(FBLikeHandler)

public:
    void OnPress() override;
};

}  // namespace br
