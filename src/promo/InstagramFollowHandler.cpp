/*
 * A press passes RewardCoins to the ad manager's InstagramFollow, or does nothing without a
 * manager.
 */
#include "promo/InstagramFollowHandler.h"

#include "ads/AdManager.h"

namespace br {

void InstagramFollowHandler::OnPress() {
    if (AdManager* ads = AdManager::instance.Get()) ads->InstagramFollow(RewardCoins);
}

}  // namespace br
