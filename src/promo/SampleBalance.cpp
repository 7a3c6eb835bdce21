/*
 * Keeps the test balance in the preferences and holds the coins pop-up's crediting flag off while
 * the component is enabled. No copy of the balance is cached, so each read goes to the store.
 */
#include "promo/SampleBalance.h"

#include <climits>

#include "ads/CoinsAddedPopUp.h"
#include "platform/prefs/PrefsStore.h"
#include "state/PrefKeys.h"

namespace br {

void SampleBalance::OnEnable() {
    CoinsAddedPopUp::CreditsGameCoins = false;
}

void SampleBalance::OnDisable() {
    CoinsAddedPopUp::CreditsGameCoins = true;
}

// Until a balance is stored, StartCoins stands in for it: a first Add(50) stores 150.
int SampleBalance::Get() {
    return PrefsStore::GetInt(PrefKeys::MyCoins, StartCoins);
}

void SampleBalance::Add(int coins) {
    // Held within an int either way, however often a test page adds.
    const long long sum = static_cast<long long>(Get()) + coins;
    PrefsStore::SetInt(PrefKeys::MyCoins,
                       static_cast<int>(sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : sum)));
}

std::string SampleBalance::Label() {
    return "Coins:" + std::to_string(Get());
}

}  // namespace br
