/*
 * Passes RewardCoins to the ad manager's TwitterFollow, if there is one.
 */
#include "promo/TwitterFollowHandler.h"

#include "ads/AdManager.h"

namespace br {

void TwitterFollowHandler::OnPress() {
    if (AdManager* ads = AdManager::instance.Get()) ads->TwitterFollow(RewardCoins);
}

}  // namespace br
