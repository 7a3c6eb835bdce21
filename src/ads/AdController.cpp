/*
 * Chooses which of two networks shows an ad and tells AdManager how it ended. Network one is
 * preferred; network two steps in when nothing is loaded and its enable flag is set, and a failed
 * network-two show falls back to network one if that has something loaded. Start must run before
 * videos can load, as it fetches the shared video object and subscribes to its events. Request
 * flags block repeated calls until a handler or result callback clears them, and a finished video
 * leads to the next load.
 */
#include "ads/AdController.h"

#include "ads/AdManager.h"
#include "platform/core/Log.h"
#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/AdNetworkOneInterstitial.h"
#include "platform/sdk/AdNetworkOneRewardBasedVideo.h"
#include "platform/sdk/AdNetworkTwo.h"

namespace br {
namespace {

// Shown when neither network can supply a video: either network one has none loaded and network
// two is not enabled, or network two failed and network one has none loaded.
constexpr const char* NoVideoToast = "Sorry videos not available ";

// The three helpers look the manager up at each call, since it may come and go while an ad is on
// screen. Without one, the message or outcome is lost silently.
void ShowToast(const std::string& text) {
    if (AdManager* ads = AdManager::instance.Get()) ads->ShowToast(text);
}

void AfterAdClose() {
    if (AdManager* ads = AdManager::instance.Get()) ads->AfterAdClose();
}

void VideoWatchedSuccessfully(bool rewarded) {
    if (AdManager* ads = AdManager::instance.Get()) ads->VideoWatchedSuccessfully(rewarded);
}

}  // namespace

// A visitor finds the fields by these strings, so the spelling, Interstital included, is part of
// the name and cannot be corrected on one side alone.
void AdController::Reflect(FieldVisitor& visitor) {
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

const OperationTable& AdController::Operations() const {
    // Built on the first call and then shared by all controllers; it holds member pointers, not an
    // object, so no instance is tied to it.
    static const OperationTable table = [] {
        OperationTable t = OperationTable::Of<AdController>({
            {"RequestNetworkOneInterstitial", &AdController::RequestNetworkOneInterstitial},
            {"RequestNetworkOneRewardBasedVideo", &AdController::RequestNetworkOneRewardBasedVideo},
            {"ShowNetworkOneInterstitial", &AdController::ShowNetworkOneInterstitial},
            {"ShowNetworkTwoAd", &AdController::ShowNetworkTwoAd},
            {"ShowNetworkOneRewardBasedVideo", &AdController::ShowNetworkOneRewardBasedVideo},
            {"ShowNetworkTwoRewardedVideoAd", &AdController::ShowNetworkTwoRewardedVideoAd},
        });
        // The two callbacks take an AdShowResult, so they are added apart from the operations
        // without arguments above.
        t.Add("AdCallbackhandler", &AdController::AdCallbackhandler);
        t.Add("VideoAdCallbackhandler", &AdController::VideoAdCallbackhandler);
        return t;
    }();
    return table;
}

// The handler keeps a Ref and not a bare pointer: the rewarded video is not owned by the
// controller and may raise events after it has gone. Such an event is then ignored.
template <typename Args>
typename AdEvent<Args>::Handler AdController::Bind(void (AdController::*handler)(Object*,
                                                                                 const Args&)) {
    return [self = Ref<AdController>(this), handler](Object* sender, const Args& args) {
        if (AdController* controller = self.Get()) (controller->*handler)(sender, args);
    };
}

void AdController::Awake() {
    // Replaces whatever was there, so the last controller to wake is the one found through
    // instance.
    instance = this;
}

void AdController::Start() {
    // A request made earlier would have set this flag without loading anything, as the video
    // object is only fetched below. Left true, it would block the first real load.
    IsRequestedNetworkOneRewardBasedVideo = false;
    IsRewardVideoRequested = false;
    AdNetworkOne::Initialize(NetworkOneAdUnitID);

    AdNetworkOneRewardBasedVideo& video = AdNetworkOne::RewardBasedVideo();
    NetworkOneRewardBasedVideo = &video;
    // Subscribing here, before Start returns, means that loads requested afterwards have their
    // outcome handled.
    video.OnAdLoaded.Subscribe(Bind(&AdController::HandleRewardBasedVideoLoaded));
    video.OnAdFailedToLoad.Subscribe(Bind(&AdController::HandleRewardBasedVideoFailedToLoad));
    video.OnAdOpening.Subscribe(Bind(&AdController::HandleRewardBasedVideoOpened));
    video.OnAdStarted.Subscribe(Bind(&AdController::HandleRewardBasedVideoStarted));
    video.OnAdRewarded.Subscribe(Bind(&AdController::HandleRewardBasedVideoRewarded));
    video.OnAdClosed.Subscribe(Bind(&AdController::HandleRewardBasedVideoClosed));
    video.OnAdLeavingApplication.Subscribe(
        Bind(&AdController::HandleRewardBasedVideoLeftApplication));

    // An unsupported device leaves network two uninitialised, so it is never ready.
    if (AdNetworkTwo::isSupported()) AdNetworkTwo::Initialize(NetworkTwoGameID, false);
}

AdRequest AdController::CreateAdRequest() const {
    return AdRequest::Builder().Build();
}

bool AdController::NetworkOneInterstitialLoaded() const {
    return NetworkOneInterstitial && NetworkOneInterstitial->IsLoaded();
}

// False before Start has run, as well as while a video is loading, so callers need no null check
// of their own.
bool AdController::NetworkOneVideoLoaded() const {
    return NetworkOneRewardBasedVideo && NetworkOneRewardBasedVideo->IsLoaded();
}

void AdController::RequestNetworkOneInterstitial() {
    // One interstitial at a time; a loaded one waits until it is shown.
    if (NetworkOneInterstitial) return;
    AdNetworkOneInterstitial* interstitial = AdNetworkOne::CreateInterstitial(NetworkOneAdUnitID);
    // The handlers reach the interstitial through this field, so it is filled before LoadAd can
    // raise an event.
    NetworkOneInterstitial = interstitial;
    interstitial->OnAdLoaded.Subscribe(Bind(&AdController::HandleOnAdLoaded));
    interstitial->OnAdFailedToLoad.Subscribe(Bind(&AdController::HandleOnAdFailedToLoad));
    interstitial->OnAdOpening.Subscribe(Bind(&AdController::HandleOnAdOpened));
    interstitial->OnAdClosed.Subscribe(Bind(&AdController::HandleOnAdClosed));
    interstitial->OnAdLeavingApplication.Subscribe(Bind(&AdController::HandleOnAdLeftApplication));
    interstitial->LoadAd(CreateAdRequest());
}

// With an interstitial still loading, the enable flag decides: set, network two is tried; clear,
// nothing is shown and no toast appears, unlike for a rewarded video.
void AdController::ShowNetworkOneInterstitial() {
    if (NetworkOneInterstitialLoaded()) {
        // The object stays in its field while on screen, so RequestNetworkOneInterstitial does
        // nothing until the close handler drops it.
        NetworkOneInterstitial->Show();
    } else if (IsEnableNetworkTwoInterstital) {
        ShowNetworkTwoAd();
    }
}

void AdController::ShowNetworkTwoAd() {
    // An earlier network-two interstitial has not reported yet. AdCallbackhandler clears the flag
    // whatever the result.
    if (IsNetworkTwoAdRequested) return;
    if (!AdNetworkTwo::IsReady()) return;
    AdNetworkTwo::Show({[self = Ref<AdController>(this)](AdShowResult result) {
        if (self) self->AdCallbackhandler(result);
    }});
    IsNetworkTwoAdRequested = true;
}

void AdController::HandleOnAdLoaded(Object*, const AdEventArgs&) {
    Log::Info("--- network one interstitial loaded");
}

void AdController::HandleOnAdFailedToLoad(Object*, const AdFailedToLoadEventArgs& args) {
    Log::Errorf("--- network one interstitial failed to load: {}", args.Message);
    // No retry here; the manager's next request makes a new one.
    if (NetworkOneInterstitial) NetworkOneInterstitial->Destroy();
    // Makes room for the next request, which returns early while this field is set.
    NetworkOneInterstitial = nullptr;
}

void AdController::HandleOnAdOpened(Object*, const AdEventArgs&) {
    Log::Info("--- network one interstitial opened");
}

void AdController::HandleOnAdClosed(Object*, const AdEventArgs&) {
    Log::Info("--- network one interstitial closed");
    if (NetworkOneInterstitial) NetworkOneInterstitial->Destroy();
    NetworkOneInterstitial = nullptr;
    // Called once the old interstitial is gone, so a new one can be requested from within the
    // manager's follow-up.
    AfterAdClose();
}

void AdController::HandleOnAdLeftApplication(Object*, const AdEventArgs&) {
    Log::Info("--- network one interstitial left the application");
}

// Only Finished calls the manager from here. Failed tries a loaded network-one interstitial, whose
// close handler makes that call instead; with none loaded, nothing more happens.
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

void AdController::RequestNetworkOneRewardBasedVideo() {
    if (IsRequestedNetworkOneRewardBasedVideo) return;
    // Cleared again by a failure, a reward or a close. Until then, further requests return without
    // a second load.
    IsRequestedNetworkOneRewardBasedVideo = true;
    if (NetworkOneRewardBasedVideo) {
        NetworkOneRewardBasedVideo->LoadAd(CreateAdRequest(), NetworkOneRewardID);
    }
}

void AdController::ShowNetworkOneRewardBasedVideo() {
    // A video is already on screen.
    if (IsRewardVideoRequested) return;
    if (NetworkOneVideoLoaded()) {
        // Set before Show, so that an event raised during the call can clear it without being
        // overwritten afterwards.
        IsRewardVideoRequested = true;
        NetworkOneRewardBasedVideo->Show();
    } else if (IsEnableNetworkTwoReward) {
        // IsRewardVideoRequested must still be false here, because the called method returns at
        // once when it is set.
        ShowNetworkTwoRewardedVideoAd();
    } else {
        ShowToast(NoVideoToast);
    }
}

void AdController::ShowNetworkTwoRewardedVideoAd() {
    // The first flag covers a video of either network, the second a network-two video whose result
    // is still due.
    if (IsRewardVideoRequested) return;
    if (IsNetworkTwoVideoRequested) return;
    // No readiness check: the result callback alone tells what happened.
    AdNetworkTwo::Show(NetworkTwoPlacementId, {[self = Ref<AdController>(this)](AdShowResult r) {
                           if (self) self->VideoAdCallbackhandler(r);
                       }});
    IsNetworkTwoVideoRequested = true;
    IsRewardVideoRequested = true;
}

void AdController::HandleRewardBasedVideoLoaded(Object*, const AdEventArgs&) {
    Log::Info("--- network one rewarded video loaded");
}

void AdController::HandleRewardBasedVideoFailedToLoad(Object*,
                                                      const AdFailedToLoadEventArgs& args) {
    Log::Errorf("--- network one rewarded video failed to load: {}", args.Message);
    // The reload goes through the same guard as any request, so the flag has to fall first.
    // Starting from a count of 0, one failure leads to one reload and a count of 1; the next
    // failure loads nothing and waits for a new request.
    IsRequestedNetworkOneRewardBasedVideo = false;
    // One automatic reload after a failure, until a reward or a close resets the count.
    if (RequestCount == 0) {
        RequestNetworkOneRewardBasedVideo();
        RequestCount = 1;
    }
}

// Opening and starting both clear the reward, so a video closed early is not reported with the
// result of the one before.
void AdController::HandleRewardBasedVideoOpened(Object*, const AdEventArgs&) {
    IsVideoRewarded = false;
}

void AdController::HandleRewardBasedVideoStarted(Object*, const AdEventArgs&) {
    IsVideoRewarded = false;
}

void AdController::HandleRewardBasedVideoRewarded(Object*, const AdReward& reward) {
    Log::Infof("--- network one rewarded video granted {} {}", reward.Amount, reward.Type);
    // Kept until the close handler passes it to the manager, so the reward is not reported at the
    // moment it is granted.
    IsVideoRewarded = true;
    // Gives the next failed load its one automatic retry back.
    RequestCount = 0;
    RequestNetworkOneRewardBasedVideo();
    IsRequestedNetworkOneRewardBasedVideo = false;
    IsRewardVideoRequested = false;
}

void AdController::HandleRewardBasedVideoClosed(Object*, const AdEventArgs&) {
    VideoWatchedSuccessfully(IsVideoRewarded);
    RequestCount = 0;
    // Has to be false before the request below, or that request would return without loading.
    IsRequestedNetworkOneRewardBasedVideo = false;
    IsRewardVideoRequested = false;
    // The next video starts loading as soon as one closes.
    RequestNetworkOneRewardBasedVideo();
}

void AdController::HandleRewardBasedVideoLeftApplication(Object*, const AdEventArgs&) {
    Log::Info("--- network one rewarded video left the application");
}

void AdController::VideoAdCallbackhandler(AdShowResult result) {
    IsNetworkTwoVideoRequested = false;
    // Cleared for every result, so a failed or skipped video does not block the next attempt.
    IsRewardVideoRequested = false;
    switch (result) {
        case AdShowResult::Failed:
            // Network one is asked again because its video may have finished loading since network
            // two was chosen.
            if (NetworkOneVideoLoaded()) {
                // Its close reports the outcome.
                NetworkOneRewardBasedVideo->Show();
            } else {
                ShowToast(NoVideoToast);
            }
            break;
        case AdShowResult::Skipped:
            // A skipped video is still reported, as false, so the manager learns that it ended
            // without a reward.
            VideoWatchedSuccessfully(false);
            break;
        case AdShowResult::Finished:
            VideoWatchedSuccessfully(true);
            break;
    }
}

}  // namespace br
