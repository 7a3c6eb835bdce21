#pragma once

namespace br {

// Chooses the thank-you text of the coins pop-up.
enum class RewardDescType : int {
    WelcomeGift = 0,
    WatchVideo = 1,
    Sharing = 2,
    Rating = 3,
    Notification = 4,
    Gift = 5,
    Other = 6,
};

}  // namespace br
