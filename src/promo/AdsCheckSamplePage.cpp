/*
 * Connects the buttons of an ad test page to the ad test adapter. Operations publishes the
 * handlers by name, and the handlers for networks one and two pass the click to the adapter
 * through WithAdapter. The handlers for network three only write a log line, and BackClick changes
 * the scene; neither needs an adapter.
 */
#include "promo/AdsCheckSamplePage.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "promo/AdsDisplayCheck.h"
#include "state/SceneNames.h"

namespace br {
namespace {

// Runs the call on the current adapter, or does nothing when there is none. AdsDisplayCheck sets
// that instance in its Awake, so clicks before then have no effect.
template <typename Call>
void WithAdapter(Call call) {
    if (AdsDisplayCheck* adapter = AdsDisplayCheck::instance.Get()) call(*adapter);
}

}  // namespace

const OperationTable& AdsCheckSamplePage::Operations() const {
    // The keys are plain strings that repeat the methods' exact spelling, so renaming a method
    // does not change the name it is called by.
    static const OperationTable table = OperationTable::Of<AdsCheckSamplePage>({
        {"NetworkOneInterstitalLoad", &AdsCheckSamplePage::NetworkOneInterstitalLoad},
        {"NetworkOneInterstitialShow", &AdsCheckSamplePage::NetworkOneInterstitialShow},
        {"NetworkOneRewardedlLoad", &AdsCheckSamplePage::NetworkOneRewardedlLoad},
        {"NetworkOneRewardedShow", &AdsCheckSamplePage::NetworkOneRewardedShow},
        {"NetworkTwoInterstitalShow", &AdsCheckSamplePage::NetworkTwoInterstitalShow},
        {"NetworkTwoRewardedShow", &AdsCheckSamplePage::NetworkTwoRewardedShow},
        {"NetworkThreeInterstitalLoad", &AdsCheckSamplePage::NetworkThreeInterstitalLoad},
        {"NetworkThreeInterstitialShow", &AdsCheckSamplePage::NetworkThreeInterstitialShow},
        {"NetworkThreeRewardedLoad", &AdsCheckSamplePage::NetworkThreeRewardedLoad},
        {"NetworkThreeRewardedShow", &AdsCheckSamplePage::NetworkThreeRewardedShow},
        {"BackClick", &AdsCheckSamplePage::BackClick},
    });
    return table;
}

void AdsCheckSamplePage::NetworkOneInterstitalLoad() {
    WithAdapter([](AdsDisplayCheck& a) { a.RequestNetworkOneInterstitial(); });
}

// When nothing is loaded yet, the adapter answers with a toast instead of an ad.
void AdsCheckSamplePage::NetworkOneInterstitialShow() {
    WithAdapter([](AdsDisplayCheck& a) { a.ShowNetworkOneInterstitial(); });
}

void AdsCheckSamplePage::NetworkOneRewardedlLoad() {
    WithAdapter([](AdsDisplayCheck& a) { a.RequestNetworkOneRewardBasedVideo(); });
}

void AdsCheckSamplePage::NetworkOneRewardedShow() {
    WithAdapter([](AdsDisplayCheck& a) { a.ShowNetworkOneRewardBasedVideo(); });
}

// Network two has no load handler on this page; its ads are asked for by showing them.
void AdsCheckSamplePage::NetworkTwoInterstitalShow() {
    WithAdapter([](AdsDisplayCheck& a) { a.ShowNetworkTwoAd(); });
}

void AdsCheckSamplePage::NetworkTwoRewardedShow() {
    WithAdapter([](AdsDisplayCheck& a) { a.ShowNetworkTwoRewardedVideoAd(); });
}

void AdsCheckSamplePage::NetworkThreeInterstitalLoad() {
    Log::Info("--- network three: interstitial load (no such network in this game)");
}

void AdsCheckSamplePage::NetworkThreeInterstitialShow() {
    Log::Info("--- network three: interstitial show (no such network in this game)");
}

void AdsCheckSamplePage::NetworkThreeRewardedLoad() {
    Log::Info("--- network three: rewarded video load (no such network in this game)");
}

void AdsCheckSamplePage::NetworkThreeRewardedShow() {
    Log::Info("--- network three: rewarded video show (no such network in this game)");
}

void AdsCheckSamplePage::BackClick() {
    SceneManager::LoadScene(SceneNames::MenuSample);
}

}  // namespace br
