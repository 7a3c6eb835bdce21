/*
 * A press passes RewardCoins to the ad manager's FBLike, or does nothing without a manager.
 */
#include "promo/FBLikeHandler.h"

#include "ads/AdManager.h"

namespace br {

void FBLikeHandler::OnPress() {
    if (AdManager* ads = AdManager::instance.Get()) ads->FBLike(RewardCoins);
}

}  // namespace br
