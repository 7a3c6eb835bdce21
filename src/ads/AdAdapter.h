#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/AdEvent.h"
#include "platform/sdk/AdRequest.h"
#include "platform/sdk/AdShowResult.h"

namespace br {

class AdNetworkOneInterstitial;
class AdNetworkOneRewardBasedVideo;

// What the game's adapters to the two advertising networks share: the fields, the start-up
// (both networks initialised, network one's shared rewarded video subscribed), the load
// requests with their flags, network two's rewarded video and every network-one event but the
// interstitial's close. The ad controller and the ad test page's adapter differ in how they
// show, fall back and follow up. Network one has one rewarded video for everybody; only the
// adapter that showed it reports its outcome, so two adapters never pay one video twice.
class AdAdapter : public Component {
public:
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
    void Start() override;

    void RequestNetworkOneInterstitial();
    void RequestNetworkOneRewardBasedVideo();
    virtual void ShowNetworkOneInterstitial() = 0;
    virtual void ShowNetworkTwoAd() = 0;
    virtual void ShowNetworkOneRewardBasedVideo() = 0;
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
    virtual void AdCallbackhandler(AdShowResult result) = 0;
    void VideoAdCallbackhandler(AdShowResult result);

protected:
    // The operations both adapters offer, for the table of `T`.
    template <typename T>
    static OperationTable AdapterOperations();

    // After a network-one interstitial has closed and been dropped.
    virtual void AfterInterstitialClosed() = 0;
    // A network-two rewarded video reported Failed.
    virtual void NetworkTwoVideoFailed() = 0;

    bool NetworkOneInterstitialLoaded() const;
    bool NetworkOneVideoLoaded() const;
    // Shows network one's loaded video as this adapter's, so its close reports to the manager.
    void ShowNetworkOneVideo();
    // Shows network two's default placement; its result comes to AdCallbackhandler.
    void ShowNetworkTwoInterstitial();

    static void ShowToast(const std::string& text);
    static void AfterAdClose();
    static void VideoWatchedSuccessfully(bool rewarded);

private:
    // A handler of this adapter for a network event; it does nothing once this is gone.
    template <typename Args>
    typename AdEvent<Args>::Handler Bind(void (AdAdapter::*handler)(Object*, const Args&));

    // The shared video now showing is this adapter's.
    bool showsNetworkOneVideo_ = false;
};

template <typename T>
OperationTable AdAdapter::AdapterOperations() {
    OperationTable t = OperationTable::Of<T>({
        {"RequestNetworkOneInterstitial", &T::RequestNetworkOneInterstitial},
        {"RequestNetworkOneRewardBasedVideo", &T::RequestNetworkOneRewardBasedVideo},
        {"ShowNetworkOneInterstitial", &T::ShowNetworkOneInterstitial},
        {"ShowNetworkTwoAd", &T::ShowNetworkTwoAd},
        {"ShowNetworkOneRewardBasedVideo", &T::ShowNetworkOneRewardBasedVideo},
        {"ShowNetworkTwoRewardedVideoAd", &T::ShowNetworkTwoRewardedVideoAd},
    });
    t.Add("AdCallbackhandler", &T::AdCallbackhandler);
    t.Add("VideoAdCallbackhandler", &T::VideoAdCallbackhandler);
    return t;
}

}  // namespace br
