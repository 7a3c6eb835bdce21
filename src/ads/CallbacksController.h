#pragma once

#include "ads/RewardDescType.h"
#include "ads/RewardType.h"
#include "platform/core/Component.h"

namespace br {

// The reward router: pays a coin video that ended with no callback waiting, and opens the
// coins pop-up for the reward types that have one.
class CallbacksController final : public Component {
    BR_COMPONENT(CallbacksController)

public:
    static inline Ref<CallbacksController> instance;

    CallbacksController() { SetUpdatable(false); }

    const OperationTable& Operations() const override;
    void Awake() override;

    // Pays the pending coin video of the ad manager when it earned its reward.
    void VideoRewardCallback(bool isRewarded);
    // Opens the coins pop-up with the amount, except for the welcome gift, a video watched
    // again and a gift, which have none.
    void AddCoins(int coins, RewardDescType rewardDescType, RewardType rewardType);
};

}  // namespace br
