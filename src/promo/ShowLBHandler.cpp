/*
 * Passes the press to the ad manager; without one nothing happens.
 */
#include "promo/ShowLBHandler.h"

#include "ads/AdManager.h"

namespace br {

void ShowLBHandler::OnPress() {
    if (AdManager* ads = AdManager::instance.Get()) ads->ShowLeaderBoards();
}

}  // namespace br
