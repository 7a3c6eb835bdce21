#pragma once

#include <string>

#include "platform/core/Component.h"

namespace br {

// The one component that talks to the two advertising networks; the ad manager picks the
// network and calls the operations below, and the end of every ad is reported back to it.
// For now every operation records the network call it stands for (Initialize,
// LoadInterstitial, ShowInterstitial, ...), which tools read as the driver's "ads" events;
// the handlers let a test or the driver end an ad.
class AdController final : public Component {
    BR_COMPONENT(AdController)

public:
    static inline Ref<AdController> instance;

    // Network two's default interstitial placement, as its show calls name it.
    static constexpr const char* NetworkTwoDefaultPlacement = "default";

    std::string NetworkOneAdUnitID;
    std::string NetworkOneRewardID;
    std::string NetworkTwoGameID;
    std::string NetworkTwoPlacementId = "rewardedVideo";
    bool IsNetworkTwoVideoRequested = false;
    bool IsNetworkTwoAdRequested = false;
    bool IsRequestedNetworkOneRewardBasedVideo = false;
    bool IsRewardVideoRequested = false;
    bool IsVideoRewarded = false;
    // Network two may stand in when no network-one interstitial is loaded; set by the ad
    // manager when its rotation holds code 2, never set back.
    bool IsEnableNetworkTwoInterstital = false;
    // The same for rewarded videos.
    bool IsEnableNetworkTwoReward = false;
    int RequestCount = 0;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Awake() override;
    void Start() override;

    void RequestNetworkOneInterstitial();
    void RequestNetworkOneRewardBasedVideo();
    void ShowNetworkOneInterstitial();
    void ShowNetworkTwoAd();
    void ShowNetworkOneRewardBasedVideo();
    void ShowNetworkTwoRewardedVideoAd();

    // A network-one interstitial has closed: it is destroyed and the manager follows up.
    void HandleOnAdClosed();
};

}  // namespace br
