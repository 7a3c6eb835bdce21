/*
 * Passes RewardCoins to the ad manager's YoutubeSubscribe, if there is one.
 */
#include "promo/YoutubeSubscribeHandler.h"

#include "ads/AdManager.h"

namespace br {

void YoutubeSubscribeHandler::OnPress() {
    if (AdManager* ads = AdManager::instance.Get()) ads->YoutubeSubscribe(RewardCoins);
}

}  // namespace br
