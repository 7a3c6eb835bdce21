/*
 * Shows each network's ads directly for testing and reports in a toast what cannot be shown. Awake
 * publishes the adapter through instance, where the test page finds it.
 */
#include "promo/AdsDisplayCheck.h"

#include "platform/sdk/AdNetworkOneInterstitial.h"

namespace br {

const OperationTable& AdsDisplayCheck::Operations() const {
    static const OperationTable table = AdapterOperations<AdsDisplayCheck>();
    return table;
}

void AdsDisplayCheck::Awake() {
    instance = this;
}

void AdsDisplayCheck::ShowNetworkOneInterstitial() {
    if (NetworkOneInterstitialLoaded()) {
        NetworkOneInterstitial->Show();
    } else {
        ShowToast(OneInterstitialNotReady);
    }
}

void AdsDisplayCheck::ShowNetworkTwoAd() {
    ShowNetworkTwoInterstitial();
}

void AdsDisplayCheck::ShowNetworkOneRewardBasedVideo() {
    if (NetworkOneVideoLoaded()) {
        // Set before the show call, so anything that call triggers already sees the request.
        IsRewardVideoRequested = true;
        ShowNetworkOneVideo();
    } else {
        ShowToast(OneVideoNotReady);
    }
}

void AdsDisplayCheck::AdCallbackhandler(AdShowResult result) {
    // The request is over whatever the result, but only a failure is reported.
    IsNetworkTwoAdRequested = false;
    if (result == AdShowResult::Failed) ShowToast(TwoAdFailed);
}

void AdsDisplayCheck::NetworkTwoVideoFailed() {
    ShowToast(TwoVideoFailed);
}

}  // namespace br
