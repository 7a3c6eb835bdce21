/*
 * Routes the outcome of a rewarded video to its payout. VideoRewardCallback reads the pending
 * reward type and amount from the ad manager and, for coins, hands them to AddCoins, which opens
 * the coins pop-up. No balance is changed here: the pop-up's Open credits the amount it announces.
 * Awake publishes the instance.
 */
#include "ads/CallbacksController.h"

#include "ads/AdManager.h"
#include "ads/CoinsAddedPopUp.h"
#include "platform/core/Log.h"

namespace br {

const OperationTable& CallbacksController::Operations() const {
    static const OperationTable table = [] {
        OperationTable t;
        t.Add("VideoRewardCallback", &CallbacksController::VideoRewardCallback);
        t.Add("AddCoins", &CallbacksController::AddCoins);
        return t;
    }();
    return table;
}

void CallbacksController::Awake() {
    instance = this;
}

void CallbacksController::VideoRewardCallback(bool isRewarded) {
    // An unearned reward leaves before the ad manager is read, so nothing is paid or logged.
    if (!isRewarded) return;
    const AdManager* ads = AdManager::instance.Get();
    if (!ads) return;
    switch (ads->VideoRewardType) {
        case RewardType::Coins:
            Log::Info("------ Give coins as reward");
            AddCoins(ads->VideoRewardCoins, RewardDescType::WatchVideo, RewardType::Coins);
            break;
        case RewardType::DoubleCoins:
            Log::Info("----- Give Double coins as reward");
            break;
        case RewardType::Resume:
            Log::Info("----- Resume Game play");
            break;
        default:
            break;
    }
}

void CallbacksController::AddCoins(int coins, RewardDescType rewardDescType,
                                   RewardType rewardType) {
    // Only the reward type decides whether the pop-up opens; rewardDescType just picks its
    // thank-you line. A type not listed here, Coins included, reaches the default and opens it.
    switch (rewardType) {
        case RewardType::WelcomeGift:
        case RewardType::WatchVideoAgain:
        case RewardType::Gift:
            return;
        default:
            break;
    }
    if (CoinsAddedPopUp* popUp = CoinsAddedPopUp::instance.Get())
        popUp->Open(coins, rewardDescType);
}

}  // namespace br
