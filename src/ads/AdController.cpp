#include "ads/AdController.h"

#include "ads/AdManager.h"
#include "platform/core/Log.h"
#include "platform/sdk/AdNetworkCalls.h"

namespace br {
namespace {

constexpr int NetworkOne = 1;
constexpr int NetworkTwo = 2;

}  // namespace

void AdController::Reflect(FieldVisitor& visitor) {
    visitor.Visit("NetworkOneAdUnitID", NetworkOneAdUnitID);
    visitor.Visit("NetworkOneRewardID", NetworkOneRewardID);
    visitor.Visit("NetworkTwoGameID", NetworkTwoGameID);
    visitor.Visit("NetworkTwoPlacementId", NetworkTwoPlacementId);
    visitor.Visit("IsNetworkTwoVideoRequested", IsNetworkTwoVideoRequested);
    visitor.Visit("IsNetworkTwoAdRequested", IsNetworkTwoAdRequested);
    visitor.Visit("IsRequestedNetworkOneRewardBasedVideo", IsRequestedNetworkOneRewardBasedVideo);
    visitor.Visit("IsRewardVideoRequested", IsRewardVideoRequested);
    visitor.Visit("IsVideoRewarded", IsVideoRewarded);
    visitor.Visit("IsEnableNetworkTwoInterstital", IsEnableNetworkTwoInterstital);
    visitor.Visit("IsEnableNetworkTwoReward", IsEnableNetworkTwoReward);
    visitor.Visit("RequestCount", RequestCount);
}

const OperationTable& AdController::Operations() const {
    static const OperationTable table = OperationTable::Of<AdController>({
        {"RequestNetworkOneInterstitial", &AdController::RequestNetworkOneInterstitial},
        {"RequestNetworkOneRewardBasedVideo", &AdController::RequestNetworkOneRewardBasedVideo},
        {"ShowNetworkOneInterstitial", &AdController::ShowNetworkOneInterstitial},
        {"ShowNetworkTwoAd", &AdController::ShowNetworkTwoAd},
        {"ShowNetworkOneRewardBasedVideo", &AdController::ShowNetworkOneRewardBasedVideo},
        {"ShowNetworkTwoRewardedVideoAd", &AdController::ShowNetworkTwoRewardedVideoAd},
        {"HandleOnAdClosed", &AdController::HandleOnAdClosed},
    });
    return table;
}

void AdController::Awake() {
    instance = this;
}

void AdController::Start() {
    IsRequestedNetworkOneRewardBasedVideo = false;
    IsRewardVideoRequested = false;
    AdNetworkCalls::Record(NetworkOne, AdNetworkCalls::Initialize);
    AdNetworkCalls::Record(NetworkTwo, AdNetworkCalls::Initialize);
}

void AdController::RequestNetworkOneInterstitial() {
    AdNetworkCalls::Record(NetworkOne, AdNetworkCalls::LoadInterstitial);
}

void AdController::RequestNetworkOneRewardBasedVideo() {
    AdNetworkCalls::Record(NetworkOne, AdNetworkCalls::LoadRewardedVideo);
}

void AdController::ShowNetworkOneInterstitial() {
    AdNetworkCalls::Record(NetworkOne, AdNetworkCalls::ShowInterstitial);
}

void AdController::ShowNetworkTwoAd() {
    AdNetworkCalls::Record(NetworkTwo, AdNetworkCalls::IsReady);
    AdNetworkCalls::Record(NetworkTwo, AdNetworkCalls::Show, NetworkTwoDefaultPlacement);
}

void AdController::ShowNetworkOneRewardBasedVideo() {
    AdNetworkCalls::Record(NetworkOne, AdNetworkCalls::ShowRewardedVideo);
}

void AdController::ShowNetworkTwoRewardedVideoAd() {
    AdNetworkCalls::Record(NetworkTwo, AdNetworkCalls::Show, NetworkTwoPlacementId);
}

void AdController::HandleOnAdClosed() {
    Log::Info("--- network one interstitial closed");
    AdNetworkCalls::Record(NetworkOne, AdNetworkCalls::DestroyInterstitial);
    if (AdManager* ads = AdManager::instance.Get()) ads->AfterAdClose();
}

}  // namespace br
