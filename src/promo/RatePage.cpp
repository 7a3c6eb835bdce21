/*
 * Drives the rating prompt: opening clears the stars and drops the panel in, a star click picks
 * which of two buttons shows, and either button marks the game as rated, raises the success event
 * and closes the page. The mark is stored before the event, so a subscriber that reads it already
 * finds the game rated. Prompt text and coins come from the ad manager; without one the scene's
 * text stays and no coins are announced.
 */
#include "promo/RatePage.h"

#include <string>

#include "ads/AdManager.h"
#include "ads/PopUpMotion.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/Application.h"
#include "platform/sdk/LinkLauncher.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace br {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

void MarkRated() {
    PrefsStore::SetString(PrefKeys::IsRated, "true");
}

void RaiseSuccess() {
    if (RatePage::RateSuccessCallBack.HasSubscribers()) RatePage::RateSuccessCallBack.Raise();
}

}  // namespace

void RatePage::Reflect(FieldVisitor& visitor) {
    visitor.Visit("PopUp", PopUp);
    visitor.Visit("FillStars", FillStars);
    visitor.Visit("RateBtn", RateBtn);
    visitor.Visit("ThankYouBtn", ThankYouBtn);
    visitor.Visit("Desc", Desc);
}

const OperationTable& RatePage::Operations() const {
    static const OperationTable table = [] {
        OperationTable t = OperationTable::Of<RatePage>({
            {"Open", &RatePage::Open},
            {"Close", &RatePage::Close},
            {"RateClick", &RatePage::RateClick},
            {"ThankYouClick", &RatePage::ThankYouClick},
        });
        // StarClick takes an int, so it is added apart from the list of operations without
        // arguments.
        t.Add("StarClick", &RatePage::StarClick);
        return t;
    }();
    return table;
}

void RatePage::Open() {
    gameObject()->SetActive(true);
    for (const Ref<GameObject>& star : FillStars) Show(star, false);
    const AdManager* ads = AdManager::instance.Get();
    if (ads && !ads->RateDesc.empty() && Desc) Desc->text = ads->RateDesc;
    PopUpMotion::DropIn(PopUp.Get(), PopUpRest);
}

void RatePage::Close() {
    gameObject()->SetActive(false);
}

// Both buttons are hidden first, so a second click cannot leave the two showing together. A click
// on 4 lights indexes 0 to 3 and shows RateBtn; a click on 3 lights 0 to 2 and shows ThankYouBtn.
void RatePage::StarClick(int StarCount) {
    Show(RateBtn, false);
    Show(ThankYouBtn, false);
    // Stars above this one stay as an earlier, higher click left them.
    for (int i = 0; i < StarCount && i < static_cast<int>(FillStars.size()); ++i)
        Show(FillStars[static_cast<std::size_t>(i)], true);
    Show(StarCount >= StoreStars ? RateBtn : ThankYouBtn, true);
}

void RatePage::RateClick() {
    MarkRated();
    LinkLauncher::Open(std::string(StorePrefix) + Application::identifier());
    if (AdManager* ads = AdManager::instance.Get(); ads && ads->RateCoins > 0)
        ads->StartAddCoinsWithDelay(2.0f, ads->RateCoins, RewardDescType::Rating);
    RaiseSuccess();
    Close();
}

void RatePage::ThankYouClick() {
    MarkRated();
    RaiseSuccess();
    Close();
}

}  // namespace br
