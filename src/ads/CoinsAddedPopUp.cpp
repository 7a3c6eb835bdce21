/*
 * Announces an amount of coins, credits it on opening, and credits it a second time when a
 * rewarded video reports success. The video's answer arrives later through a callback, so Open
 * renews the amount, the opening number and the doubled flag, and DoubleWatched judges the answer
 * by them. After a paid double the pop-up closes itself with a short delay; the plain claim button
 * closes it at once and pays nothing further.
 */
#include "ads/CoinsAddedPopUp.h"

#include <string>

#include "ads/AdManager.h"
#include "ads/PopUpMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "state/StoreManager.h"

namespace br {
namespace {

// The thank-you line of each description type; null leaves the line as it was.
const char* ThankYouLine(RewardDescType type) {
    // An empty string is not null to Open: Notification and Other blank the line, while
    // WelcomeGift falls out to the null below.
    switch (type) {
        case RewardDescType::WatchVideo:
            return "Thank you for Watching!";
        case RewardDescType::Sharing:
            return "Thank you for Sharing!";
        case RewardDescType::Rating:
            return "Thank you for Rating!";
        case RewardDescType::Notification:
        case RewardDescType::Other:
            return "";
        case RewardDescType::Gift:
            return "Congratulations! Claim your gift.";
        case RewardDescType::WelcomeGift:
            break;
    }
    return nullptr;
}

}  // namespace

void CoinsAddedPopUp::Reflect(FieldVisitor& visitor) {
    visitor.Visit("PopUp", PopUp);
    visitor.Visit("ClaimBtn", ClaimBtn);
    visitor.Visit("Claim2XBtn", Claim2XBtn);
    visitor.Visit("Desc", Desc);
    visitor.Visit("RewardDesc", RewardDesc);
    visitor.Visit("gotCoins", gotCoins);
}

const OperationTable& CoinsAddedPopUp::Operations() const {
    static const OperationTable table = [] {
        OperationTable t = OperationTable::Of<CoinsAddedPopUp>({
            {"ClaimBtnClick", &CoinsAddedPopUp::ClaimBtnClick},
            {"Claim2XBtnClick", &CoinsAddedPopUp::Claim2XBtnClick},
            {"Close", &CoinsAddedPopUp::Close},
        });
        t.Add("Open", &CoinsAddedPopUp::Open);
        return t;
    }();
    return table;
}

void CoinsAddedPopUp::Open(int Coins, RewardDescType rewardType) {
    gotCoins = Coins;
    // A close still pending from the last opening's double must not end this one.
    CancelInvoke("Close");
    gameObject()->SetActive(true);
    if (const char* line = ThankYouLine(rewardType); line && Desc) Desc->text = line;
    if (RewardDesc) RewardDesc->text = std::to_string(Coins);
    PopUpMotion::DropIn(PopUp.Get(), PopUpRest);
    PopUpMotion::Grow(Claim2XBtn.Get(), 0.4f, 0.5f);
    // The plain claim comes last, 3 seconds after opening.
    PopUpMotion::Grow(ClaimBtn.Get(), 2.5f, 0.5f);

    // What the pop-up announces is what the player gets.
    ++opening_;
    doubled_ = false;
    StoreManager::ADDCOINS(Coins);
}

void CoinsAddedPopUp::ClaimBtnClick() {
    Close();
}

void CoinsAddedPopUp::Claim2XBtnClick() {
    AdManager* ads = AdManager::instance.Get();
    // Once doubled, the pop-up stays visible until its delayed close, so the flag is what stops
    // another video from being requested in that time.
    if (!ads || doubled_ || !gameObject()->activeSelf()) return;
    ads->ShowRewardVideoWithCallback(
        [self = Ref<CoinsAddedPopUp>(this), opening = opening_](bool rewarded) {
            if (self) self->DoubleWatched(opening, rewarded);
        });
}

void CoinsAddedPopUp::DoubleWatched(int opening, bool rewarded) {
    if (!rewarded) return;
    // If opening 3 asks for a video and the pop-up is reopened as 4, the answer still carries 3
    // and is dropped. The flag stops a second video of the same opening from paying again.
    if (opening != opening_ || doubled_ || !gameObject()->activeSelf()) {
        Log::Info("--- a double came after its coins pop-up had closed; nothing is paid");
        return;
    }
    doubled_ = true;
    if (AdManager* ads = AdManager::instance.Get()) {
        ads->ShowToast(std::to_string(ads->RewardToWatchAnotherVideo) +
                       " coins added successfully");
    }
    // For 100 coins the text becomes 200, but only 100 are added here because Open has already
    // credited the first 100.
    if (RewardDesc) RewardDesc->text = std::to_string(2 * gotCoins);
    StoreManager::ADDCOINS(gotCoins);
    Invoke("Close", DoubleCloseDelay);
}

void CoinsAddedPopUp::Close() {
    gameObject()->SetActive(false);
}

}  // namespace br
