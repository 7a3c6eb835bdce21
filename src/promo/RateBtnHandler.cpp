/*
 * Keeps a rate button usable only until the game has been rated. Start reads the saved rating and,
 * if there is none, makes a press open the rate pop-up. While enabled, the component listens to
 * the rate page's static success callback and locks the button when it fires.
 */
#include "promo/RateBtnHandler.h"

#include "ads/AdManager.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Button.h"
#include "promo/RatePage.h"
#include "state/PrefKeys.h"

namespace br {

const OperationTable& RateBtnHandler::Operations() const {
    static const OperationTable table = OperationTable::Of<RateBtnHandler>({
        {"RateSuccess", &RateBtnHandler::RateSuccess},
        {"RateFailed", &RateBtnHandler::RateFailed},
    });
    return table;
}

Button* RateBtnHandler::button() const {
    return GetComponent<Button>();
}

void RateBtnHandler::OnEnable() {
    subscription_ = RatePage::RateSuccessCallBack.Subscribe([self = Ref<RateBtnHandler>(this)] {
        if (self) self->RateSuccess();
    });
}

void RateBtnHandler::OnDisable() {
    // The callback is static and outlives this object, so each enable must be paired with this
    // removal or subscriptions would pile up.
    RatePage::RateSuccessCallBack.Unsubscribe(subscription_);
    subscription_ = 0;
}

void RateBtnHandler::Start() {
    Button* rate = button();
    if (!rate) return;
    // The flag is stored as text; a missing value counts as not rated. A rated game gets no press
    // listener at all.
    if (PrefsStore::GetString(PrefKeys::IsRated, "false") == "true") {
        rate->interactable = false;
        return;
    }
    rate->interactable = true;
    rate->AddListener([] {
        if (AdManager* ads = AdManager::instance.Get()) ads->ShowRatePopUp();
    });
}

void RateBtnHandler::RateSuccess() {
    if (Button* rate = button()) rate->interactable = false;
}

void RateBtnHandler::RateFailed() {
    if (Button* rate = button()) rate->interactable = true;
}

}  // namespace br
