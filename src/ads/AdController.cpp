#include "ads/AdController.h"

#include "platform/sdk/AdNetworkOneInterstitial.h"
#include "platform/sdk/AdNetworkTwo.h"

namespace br {
namespace {

constexpr const char* NoVideoToast = "Sorry videos not available ";

}  // namespace

const OperationTable& AdController::Operations() const {
    static const OperationTable table = AdapterOperations<AdController>();
    return table;
}

void AdController::Awake() {
    instance = this;
}

void AdController::ShowNetworkOneInterstitial() {
    if (NetworkOneInterstitialLoaded()) {
        NetworkOneInterstitial->Show();
    } else if (IsEnableNetworkTwoInterstital) {
        ShowNetworkTwoAd();
    }
}

void AdController::ShowNetworkTwoAd() {
    if (IsNetworkTwoAdRequested) return;
    if (!AdNetworkTwo::IsReady()) return;
    ShowNetworkTwoInterstitial();
}

void AdController::AfterInterstitialClosed() {
    AfterAdClose();
}

void AdController::AdCallbackhandler(AdShowResult result) {
    IsNetworkTwoAdRequested = false;
    switch (result) {
        case AdShowResult::Failed:
            // Its close then follows up.
            if (NetworkOneInterstitialLoaded()) NetworkOneInterstitial->Show();
            break;
        case AdShowResult::Skipped:
            break;
        case AdShowResult::Finished:
            AfterAdClose();
            break;
    }
}

void AdController::ShowNetworkOneRewardBasedVideo() {
    // A video is already on screen.
    if (IsRewardVideoRequested) return;
    if (NetworkOneVideoLoaded()) {
        IsRewardVideoRequested = true;
        ShowNetworkOneVideo();
    } else if (IsEnableNetworkTwoReward) {
        ShowNetworkTwoRewardedVideoAd();
    } else {
        ShowToast(NoVideoToast);
    }
}

void AdController::NetworkTwoVideoFailed() {
    if (NetworkOneVideoLoaded()) {
        // Its close reports the outcome.
        ShowNetworkOneVideo();
    } else {
        ShowToast(NoVideoToast);
    }
}

}  // namespace br
