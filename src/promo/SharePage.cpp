/*
 * Takes the sharing prompt from opening to reward. Opening activates the page, uses the ad
 * manager's text if it has one, and starts the motions of the panel and the dismiss button. A
 * share click closes the page only when FacebookShare returns true; otherwise the prompt stays up.
 */
#include "promo/SharePage.h"

#include "ads/AdManager.h"
#include "ads/PopUpMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace br {

void SharePage::Reflect(FieldVisitor& visitor) {
    visitor.Visit("PopUp", PopUp);
    visitor.Visit("CloseBtn", CloseBtn);
    visitor.Visit("Desc", Desc);
}

const OperationTable& SharePage::Operations() const {
    static const OperationTable table = OperationTable::Of<SharePage>({
        {"Open", &SharePage::Open},
        {"Close", &SharePage::Close},
        {"ShareClick", &SharePage::ShareClick},
    });
    return table;
}

void SharePage::Open() {
    gameObject()->SetActive(true);
    const AdManager* ads = AdManager::instance.Get();
    if (ads && !ads->ShareDesc.empty() && Desc) Desc->text = ads->ShareDesc;
    PopUpMotion::DropIn(PopUp.Get(), PopUpRest);
    PopUpMotion::Grow(CloseBtn.Get(), CloseDelay, CloseGrowSeconds);
}

void SharePage::Close() {
    gameObject()->SetActive(false);
}

void SharePage::ShareClick() {
    // Saved first, so it holds even when the share fails.
    PrefsStore::SetString(PrefKeys::IsFBShared, "true");
    AdManager* ads = AdManager::instance.Get();
    // Without an ad manager the stored mark remains, but no coins are announced and the page stays
    // open.
    if (!ads) return;
    if (!ads->FacebookShare(0)) {
        Log::Error("--- the share did not reach the native side; the prompt stays");
        return;
    }
    // Reached only after a successful share; with ShareCoins at 0 the page closes without
    // announcing a reward.
    if (ads->ShareCoins > 0)
        ads->StartAddCoinsWithDelay(2.0f, ads->ShareCoins, RewardDescType::Sharing);
    Close();
}

}  // namespace br
