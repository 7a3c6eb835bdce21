/*
 * Ties the test balance to a label and to the ad manager. StartPage fills the label before it
 * reports the page, and AddCoins stores the new balance before it rewrites the label, which is
 * read back from the store.
 */
#include "promo/SampleCoinsPage.h"

#include "ads/AdManager.h"
#include "platform/ui/Text.h"
#include "promo/SampleBalance.h"

namespace br {

void SampleCoinsPage::Reflect(FieldVisitor& visitor) {
    visitor.Visit("CoinsTxt", CoinsTxt);
}

void SampleCoinsPage::StartPage(PageType page) {
    RefreshCoins();
    if (AdManager* ads = AdManager::instance.Get()) ads->RunActions(page, 1, 0);
}

void SampleCoinsPage::RefreshCoins() {
    if (Text* label = CoinsTxt.Get()) label->text = SampleBalance::Label();
}

void SampleCoinsPage::AddCoins(int n) {
    SampleBalance::Add(n);
    RefreshCoins();
}

void SampleCoinsPage::WatchVideo() {
    if (AdManager* ads = AdManager::instance.Get()) ads->ShowRewardVideo(1000, RewardType::Coins);
}

}  // namespace br
