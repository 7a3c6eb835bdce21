#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/AdEvent.h"
#include "platform/sdk/AdRequest.h"
#include "platform/sdk/AdShowResult.h"

namespace br {

class AdNetworkOneInterstitial;
class AdNetworkOneRewardBasedVideo;

// The one component that talks to the two advertising networks. The ad manager picks the
// network and calls the operations below; this keeps the flags that stop double requests and
// double shows, falls back from one network to the other when the chosen one has nothing to
// show (never back again, so one request shows at most one ad), and reports the end of every
// ad to the manager.
class AdController final : public Component {
    BR_COMPONENT(AdController)

public:
    static inline Ref<AdController> instance;

    // The network-one interstitial loading or loaded; none when nothing is pending.
    Ref<AdNetworkOneInterstitial> NetworkOneInterstitial;
    // Network one's shared rewarded-video object, taken at start.
    Ref<AdNetworkOneRewardBasedVideo> NetworkOneRewardBasedVideo;
    // Account identifiers, set in the scene.
    std::string NetworkOneAdUnitID;
    std::string NetworkOneRewardID;
    std::string NetworkTwoGameID;
    std::string NetworkTwoPlacementId = "rewardedVideo";
    // A network-two video or interstitial has been shown and its result is still to come.
    bool IsNetworkTwoVideoRequested = false;
    bool IsNetworkTwoAdRequested = false;
    // A network-one video load has been issued and not yet used up.
    bool IsRequestedNetworkOneRewardBasedVideo = false;
    // A rewarded video of either network is on screen.
    bool IsRewardVideoRequested = false;
    // The network-one video now showing has granted its reward.
    bool IsVideoRewarded = false;
    // Network two may stand in when no network-one interstitial is loaded; set by the ad
    // manager when its rotation holds code 2, never set back.
    bool IsEnableNetworkTwoInterstital = false;
    // The same for rewarded videos.
    bool IsEnableNetworkTwoReward = false;
    // 1 once the single automatic reload after a failed video load has been made.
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
    AdRequest CreateAdRequest() const;

    // Network-one interstitial events.
    void HandleOnAdLoaded(Object* sender, const AdEventArgs& args);
    void HandleOnAdFailedToLoad(Object* sender, const AdFailedToLoadEventArgs& args);
    void HandleOnAdOpened(Object* sender, const AdEventArgs& args);
    void HandleOnAdClosed(Object* sender, const AdEventArgs& args);
    void HandleOnAdLeftApplication(Object* sender, const AdEventArgs& args);
    // Network-one rewarded-video events.
    void HandleRewardBasedVideoLoaded(Object* sender, const AdEventArgs& args);
    void HandleRewardBasedVideoFailedToLoad(Object* sender, const AdFailedToLoadEventArgs& args);
    void HandleRewardBasedVideoOpened(Object* sender, const AdEventArgs& args);
    void HandleRewardBasedVideoStarted(Object* sender, const AdEventArgs& args);
    void HandleRewardBasedVideoClosed(Object* sender, const AdEventArgs& args);
    void HandleRewardBasedVideoRewarded(Object* sender, const AdReward& args);
    void HandleRewardBasedVideoLeftApplication(Object* sender, const AdEventArgs& args);
    // Network-two show results of an interstitial and of a rewarded video.
    void AdCallbackhandler(AdShowResult result);
    void VideoAdCallbackhandler(AdShowResult result);

private:
    // A handler of this component for a network event; it does nothing once this is gone.
    template <typename Args>
    typename AdEvent<Args>::Handler Bind(void (AdController::*handler)(Object*, const Args&));
    bool NetworkOneInterstitialLoaded() const;
    bool NetworkOneVideoLoaded() const;
};

}  // namespace br
