/*
 * A press passes RewardCoins to the ad manager's FacebookShare, or does nothing without a manager.
 */
#include "promo/FBShareHandler.h"

#include "ads/AdManager.h"

namespace br {

void FBShareHandler::OnPress() {
    if (AdManager* ads = AdManager::instance.Get()) ads->FacebookShare(RewardCoins);
}

}  // namespace br
