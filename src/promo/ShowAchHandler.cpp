/*
 * Passes the press to the ad manager, or ignores it without one.
 */
#include "promo/ShowAchHandler.h"

#include "ads/AdManager.h"

namespace br {

void ShowAchHandler::OnPress() {
    if (AdManager* ads = AdManager::instance.Get()) ads->ShowAchievements();
}

}  // namespace br
