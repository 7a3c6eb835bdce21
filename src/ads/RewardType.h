#pragma once

namespace br {

// What a reward pays for; it decides whether a coins pop-up follows.
enum class RewardType : int {
    WelcomeGift = 0,
    Coins = 1,
    DoubleCoins = 2,
    Resume = 3,
    WatchVideoAgain = 4,
    Gift = 5,
};

}  // namespace br
