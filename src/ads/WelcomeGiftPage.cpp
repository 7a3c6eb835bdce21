#include "ads/WelcomeGiftPage.h"

#include "ads/AdManager.h"
#include "ads/CallbacksController.h"
#include "ads/PopUpMotion.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Button.h"
#include "state/PrefKeys.h"
#include "state/StoreManager.h"

namespace br {

void WelcomeGiftPage::Reflect(FieldVisitor& visitor) {
    visitor.Visit("PopUp", PopUp);
    visitor.Visit("ClaimBtn", ClaimBtn);
    visitor.Visit("Desc", Desc);
}

const OperationTable& WelcomeGiftPage::Operations() const {
    static const OperationTable table = OperationTable::Of<WelcomeGiftPage>({
        {"Open", &WelcomeGiftPage::Open},
        {"claimBtnClick", &WelcomeGiftPage::claimBtnClick},
        {"Close", &WelcomeGiftPage::Close},
    });
    return table;
}

bool WelcomeGiftPage::IsTaken() {
    return PrefsStore::GetString(PrefKeys::IsGotWelcomeGift, "false") == "true";
}

void WelcomeGiftPage::Open() {
    gameObject()->SetActive(true);
    PopUpMotion::DropIn(PopUp.Get(), PopUpRest);
}

void WelcomeGiftPage::claimBtnClick() {
    // Handed on once however often it is pressed or called, and never to a device that has
    // taken it before.
    if (ClaimBtn && !ClaimBtn->interactable) return;
    if (ClaimBtn) ClaimBtn->interactable = false;
    if (!IsTaken()) {
        AdManager* ads = AdManager::instance.Get();
        const int reward = ads ? ads->WelcomeGiftReward : 0;
        if (CallbacksController* router = CallbacksController::instance.Get()) {
            router->AddCoins(reward, RewardDescType::WelcomeGift, RewardType::WelcomeGift);
        }
        // The router opens no pop-up for a welcome gift, so the gift is credited here.
        StoreManager::ADDCOINS(reward);
        PrefsStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
    }
    Close();
}

void WelcomeGiftPage::Close() {
    gameObject()->SetActive(false);
    if (AdManager* ads = AdManager::instance.Get()) ads->LoadFirstScene();
}

}  // namespace br
