/*
 * Offers a gift for watching a rewarded video and pays it through the coins pop-up. Open starts a
 * new opening and delays the dismiss label; ContinueBtnClick requests the video, and GiftWatched
 * handles its answer later. The opening number and the active state tie that answer to the box
 * that asked for it.
 */
#include "ads/GiftBoxPopUp.h"

#include "ads/AdManager.h"
#include "ads/CoinsAddedPopUp.h"
#include "ads/PopUpMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace br {

void GiftBoxPopUp::Reflect(FieldVisitor& visitor) {
    visitor.Visit("PopUp", PopUp);
    visitor.Visit("ContinueBtn", ContinueBtn);
    visitor.Visit("NoThanksBtn", NoThanksBtn);
}

const OperationTable& GiftBoxPopUp::Operations() const {
    static const OperationTable table = OperationTable::Of<GiftBoxPopUp>({
        {"Open", &GiftBoxPopUp::Open},
        {"Close", &GiftBoxPopUp::Close},
        {"ContinueBtnClick", &GiftBoxPopUp::ContinueBtnClick},
        {"NoThanksBtnClick", &GiftBoxPopUp::NoThanksBtnClick},
        {"FadeIn", &GiftBoxPopUp::FadeIn},
    });
    return table;
}

void GiftBoxPopUp::Open() {
    ++opening_;
    // A fade left from an earlier opening would otherwise show the new label too soon.
    CancelInvoke("FadeIn");
    gameObject()->SetActive(true);
    PopUpMotion::DropIn(PopUp.Get(), PopUpRest);
    // The way out is unreadable for 2 s and fully readable after 4.
    PopUpMotion::HideLabel(PopUpMotion::FirstChildLabel(NoThanksBtn.Get()));
    Invoke("FadeIn", PopUpMotion::LabelFadeDelay);
}

void GiftBoxPopUp::FadeIn() {
    PopUpMotion::FadeLabelIn(PopUpMotion::FirstChildLabel(NoThanksBtn.Get()));
}

void GiftBoxPopUp::ContinueBtnClick() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads || !gameObject()->activeSelf()) return;
    ads->ShowRewardVideoWithCallback(
        [self = Ref<GiftBoxPopUp>(this), opening = opening_](bool rewarded) {
            if (self) self->GiftWatched(opening, rewarded);
        });
}

void GiftBoxPopUp::GiftWatched(int opening, bool rewarded) {
    // A video without a reward leaves the box open, so the player can try again or dismiss it.
    if (!rewarded) return;
    // One gift per opening: a video that ends after the box has gone pays nothing.
    if (opening != opening_ || !gameObject()->activeSelf()) {
        Log::Info("--- a gift video came after its gift box had closed; nothing is given");
        return;
    }
    // Closing before paying makes a second answer of the same opening fail the active check above.
    // The box also goes away when there are no amounts to draw from.
    Close();
    const AdManager* ads = AdManager::instance.Get();
    if (!ads || ads->GiftBoxCoinsList.empty()) {
        Log::Error("--- the gift box has no gift amounts to draw from");
        return;
    }
    const auto& amounts = ads->GiftBoxCoinsList;
    // The upper bound is excluded, so 20 amounts give indexes 0 to 19. The empty check above is
    // needed because an empty list has no valid index.
    const int amount =
        amounts[static_cast<std::size_t>(Random::Range(0, static_cast<int>(amounts.size())))];
    if (CoinsAddedPopUp* coins = CoinsAddedPopUp::instance.Get()) {
        // This call also credits the coins; without a coins pop-up nothing is paid.
        coins->Open(amount, RewardDescType::Gift);
    }
}

void GiftBoxPopUp::NoThanksBtnClick() {
    Close();
}

}  // namespace br
