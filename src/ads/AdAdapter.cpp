/*
 * Loads and shows ads from two networks and passes the outcomes to AdManager. Start has to run
 * first: it initialises the networks and fetches the shared rewarded video the other methods work
 * on. Loads go out through the request methods, and answers come back through handlers made by
 * Bind or callbacks handed to a show. Between the two, the request flags hold off duplicates until
 * an answer clears them. What follows a closed interstitial or a failed network-two video is left
 * to the subclass through virtual hooks.
 */
#include "ads/AdAdapter.h"

#include "ads/AdManager.h"
#include "platform/core/Log.h"
#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/AdNetworkOneInterstitial.h"
#include "platform/sdk/AdNetworkOneRewardBasedVideo.h"
#include "platform/sdk/AdNetworkTwo.h"

namespace br {

// Each string is the name a visitor knows the field by, so it has to change together with whatever
// looks it up. showsNetworkOneVideo_ is not visited and stays private to the running adapter.
void AdAdapter::Reflect(FieldVisitor& visitor) {
    visitor.Visit("NetworkOneInterstitial", NetworkOneInterstitial);
    visitor.Visit("NetworkOneRewardBasedVideo", NetworkOneRewardBasedVideo);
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

// Args is deduced from the handler's second parameter, so one template serves the plain, failure
// and reward events. The Ref is looked up at each event because the shared video can go on raising
// events after this adapter is gone.
template <typename Args>
typename AdEvent<Args>::Handler AdAdapter::Bind(void (AdAdapter::*handler)(Object*, const Args&)) {
    return [self = Ref<AdAdapter>(this), handler](Object* sender, const Args& args) {
        if (AdAdapter* adapter = self.Get()) (adapter->*handler)(sender, args);
    };
}

// This and the next two forward to the current manager. With no manager present the call is
// dropped without a log entry.
void AdAdapter::ShowToast(const std::string& text) {
    if (AdManager* ads = AdManager::instance.Get()) ads->ShowToast(text);
}

void AdAdapter::AfterAdClose() {
    if (AdManager* ads = AdManager::instance.Get()) ads->AfterAdClose();
}

void AdAdapter::VideoWatchedSuccessfully(bool rewarded) {
    if (AdManager* ads = AdManager::instance.Get()) ads->VideoWatchedSuccessfully(rewarded);
}

// A video request made before Start sets its flag but has no video object to load. Clearing the
// flag here lets the next request through.
void AdAdapter::Start() {
    IsRequestedNetworkOneRewardBasedVideo = false;
    IsRewardVideoRequested = false;
    AdNetworkOne::Initialize(NetworkOneAdUnitID);

    AdNetworkOneRewardBasedVideo& video = AdNetworkOne::RewardBasedVideo();
    // The network owns this object. Unlike an interstitial, it is never destroyed here.
    NetworkOneRewardBasedVideo = &video;
    video.OnAdLoaded.Subscribe(Bind(&AdAdapter::HandleRewardBasedVideoLoaded));
    video.OnAdFailedToLoad.Subscribe(Bind(&AdAdapter::HandleRewardBasedVideoFailedToLoad));
    video.OnAdOpening.Subscribe(Bind(&AdAdapter::HandleRewardBasedVideoOpened));
    video.OnAdStarted.Subscribe(Bind(&AdAdapter::HandleRewardBasedVideoStarted));
    video.OnAdRewarded.Subscribe(Bind(&AdAdapter::HandleRewardBasedVideoRewarded));
    video.OnAdClosed.Subscribe(Bind(&AdAdapter::HandleRewardBasedVideoClosed));
    video.OnAdLeavingApplication.Subscribe(Bind(&AdAdapter::HandleRewardBasedVideoLeftApplication));

    // An unsupported device leaves network two uninitialised, so it is never ready.
    if (AdNetworkTwo::isSupported()) AdNetworkTwo::Initialize(NetworkTwoGameID, false);
}

// Both load paths take their request from here, so an option added to the builder reaches
// interstitials and rewarded videos alike.
AdRequest AdAdapter::CreateAdRequest() const {
    return AdRequest::Builder().Build();
}

// False both when no interstitial exists and while one is still loading.
bool AdAdapter::NetworkOneInterstitialLoaded() const {
    return NetworkOneInterstitial && NetworkOneInterstitial->IsLoaded();
}

bool AdAdapter::NetworkOneVideoLoaded() const {
    return NetworkOneRewardBasedVideo && NetworkOneRewardBasedVideo->IsLoaded();
}

void AdAdapter::ShowNetworkOneVideo() {
    AdNetworkOneRewardBasedVideo* video = NetworkOneRewardBasedVideo.Get();
    if (!video) return;
    // The network refuses a second show while one of its ads is on screen.
    const bool wasShowing = video->Showing;
    video->Show();
    // Claims the video only if this call turned Showing from false to true. If it was true before,
    // the video belongs to an earlier show; if it is still false, nothing opened and there is no
    // close to report.
    if (!wasShowing && video->Showing) showsNetworkOneVideo_ = true;
}

// Tests neither readiness nor IsNetworkTwoAdRequested, so a caller that cares has to check them
// first.
void AdAdapter::ShowNetworkTwoInterstitial() {
    AdNetworkTwo::Show({[self = Ref<AdAdapter>(this)](AdShowResult result) {
        if (self) self->AdCallbackhandler(result);
    }});
    IsNetworkTwoAdRequested = true;
}

void AdAdapter::RequestNetworkOneInterstitial() {
    // One interstitial at a time; a loaded one waits until it is shown.
    if (NetworkOneInterstitial) return;
    AdNetworkOneInterstitial* interstitial = AdNetworkOne::CreateInterstitial(NetworkOneAdUnitID);
    // Stored before loading, because the failure and close handlers act on this field and not on
    // their sender.
    NetworkOneInterstitial = interstitial;
    interstitial->OnAdLoaded.Subscribe(Bind(&AdAdapter::HandleOnAdLoaded));
    interstitial->OnAdFailedToLoad.Subscribe(Bind(&AdAdapter::HandleOnAdFailedToLoad));
    interstitial->OnAdOpening.Subscribe(Bind(&AdAdapter::HandleOnAdOpened));
    interstitial->OnAdClosed.Subscribe(Bind(&AdAdapter::HandleOnAdClosed));
    interstitial->OnAdLeavingApplication.Subscribe(Bind(&AdAdapter::HandleOnAdLeftApplication));
    // Comes last, so that even an answer given during the call finds its handlers subscribed.
    interstitial->LoadAd(CreateAdRequest());
}

void AdAdapter::HandleOnAdLoaded(Object*, const AdEventArgs&) {
    Log::Info("--- network one interstitial loaded");
}

void AdAdapter::HandleOnAdFailedToLoad(Object*, const AdFailedToLoadEventArgs& args) {
    Log::Errorf("--- network one interstitial failed to load: {}", args.Message);
    // No retry here; the manager's next request makes a new one.
    if (NetworkOneInterstitial) NetworkOneInterstitial->Destroy();
    // An empty field is what lets RequestNetworkOneInterstitial create another; left set, its
    // guard would keep returning.
    NetworkOneInterstitial = nullptr;
}

void AdAdapter::HandleOnAdOpened(Object*, const AdEventArgs&) {
    Log::Info("--- network one interstitial opened");
}

void AdAdapter::HandleOnAdClosed(Object*, const AdEventArgs&) {
    Log::Info("--- network one interstitial closed");
    if (NetworkOneInterstitial) NetworkOneInterstitial->Destroy();
    NetworkOneInterstitial = nullptr;
    // Runs after the field is emptied, so the hook can request the next interstitial straight
    // away.
    AfterInterstitialClosed();
}

void AdAdapter::HandleOnAdLeftApplication(Object*, const AdEventArgs&) {
    Log::Info("--- network one interstitial left the application");
}

// The flag stays set until a failure, a reward or a close clears it; calls in between do nothing.
void AdAdapter::RequestNetworkOneRewardBasedVideo() {
    if (IsRequestedNetworkOneRewardBasedVideo) return;
    IsRequestedNetworkOneRewardBasedVideo = true;
    if (NetworkOneRewardBasedVideo) {
        NetworkOneRewardBasedVideo->LoadAd(CreateAdRequest(), NetworkOneRewardID);
    }
}

void AdAdapter::ShowNetworkTwoRewardedVideoAd() {
    if (IsRewardVideoRequested) return;
    if (IsNetworkTwoVideoRequested) return;
    // No readiness check: the result callback alone tells what happened.
    AdNetworkTwo::Show(NetworkTwoPlacementId, {[self = Ref<AdAdapter>(this)](AdShowResult r) {
                           if (self) self->VideoAdCallbackhandler(r);
                       }});
    IsNetworkTwoVideoRequested = true;
    IsRewardVideoRequested = true;
}

void AdAdapter::HandleRewardBasedVideoLoaded(Object*, const AdEventArgs&) {
    Log::Info("--- network one rewarded video loaded");
}

void AdAdapter::HandleRewardBasedVideoFailedToLoad(Object*, const AdFailedToLoadEventArgs& args) {
    Log::Errorf("--- network one rewarded video failed to load: {}", args.Message);
    // Has to come before the reload below, whose guard would otherwise return at once. A first
    // failure finds the count at 0, reloads and leaves 1; a second in a row only clears the flag,
    // so a later request can still load.
    IsRequestedNetworkOneRewardBasedVideo = false;
    // One automatic reload after a failure, until a reward or a close resets the count.
    if (RequestCount == 0) {
        RequestNetworkOneRewardBasedVideo();
        RequestCount = 1;
    }
}

// Forgets the reward of an earlier video, which the close handler would otherwise report for this
// one.
void AdAdapter::HandleRewardBasedVideoOpened(Object*, const AdEventArgs&) {
    IsVideoRewarded = false;
}

void AdAdapter::HandleRewardBasedVideoStarted(Object*, const AdEventArgs&) {
    IsVideoRewarded = false;
}

void AdAdapter::HandleRewardBasedVideoRewarded(Object*, const AdReward& reward) {
    Log::Infof("--- network one rewarded video granted {} {}", reward.Amount, reward.Type);
    // Only remembered here; the manager hears of it when the video closes. Amount and type go no
    // further than the log.
    IsVideoRewarded = true;
    RequestCount = 0;
    RequestNetworkOneRewardBasedVideo();
    IsRequestedNetworkOneRewardBasedVideo = false;
    IsRewardVideoRequested = false;
}

void AdAdapter::HandleRewardBasedVideoClosed(Object*, const AdEventArgs&) {
    // The video of another adapter is that adapter's to report.
    const bool mine = showsNetworkOneVideo_;
    // One close uses up the claim, so a further close is not reported again.
    showsNetworkOneVideo_ = false;
    if (mine) VideoWatchedSuccessfully(IsVideoRewarded);
    // These resets run even when another adapter showed the video, since the shared object needs a
    // new load either way.
    RequestCount = 0;
    IsRequestedNetworkOneRewardBasedVideo = false;
    IsRewardVideoRequested = false;
    // The next video starts loading as soon as one closes.
    RequestNetworkOneRewardBasedVideo();
}

void AdAdapter::HandleRewardBasedVideoLeftApplication(Object*, const AdEventArgs&) {
    Log::Info("--- network one rewarded video left the application");
}

void AdAdapter::VideoAdCallbackhandler(AdShowResult result) {
    // Both flags fall before the result is handled, so the failure hook is free to start another
    // show.
    IsNetworkTwoVideoRequested = false;
    IsRewardVideoRequested = false;
    switch (result) {
        case AdShowResult::Failed:
            NetworkTwoVideoFailed();
            break;
        case AdShowResult::Skipped:
            VideoWatchedSuccessfully(false);
            break;
        case AdShowResult::Finished:
            VideoWatchedSuccessfully(true);
            break;
    }
}

}  // namespace br
