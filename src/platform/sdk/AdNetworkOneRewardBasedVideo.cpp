/*
 * Records each call, then leaves loading and showing to BeginLoad and Present, adding only the
 * start and reward events.
 */
#include "platform/sdk/AdNetworkOneRewardBasedVideo.h"

#include "platform/sdk/AdNetworkCalls.h"
#include "platform/sdk/AdNetworkOne.h"

namespace br {

void AdNetworkOneRewardBasedVideo::LoadAd(const AdRequest& /*request*/,
                                          const std::string& adUnitId) {
    AdNetworkCalls::Record(AdNetworkOne::Code, AdNetworkCalls::LoadRewardedVideo);
    // A video that is already loaded keeps the unit it was loaded for.
    if (!IsLoaded()) AdUnitId = adUnitId;
    BeginLoad();
}

void AdNetworkOneRewardBasedVideo::Show() {
    AdNetworkCalls::Record(AdNetworkOne::Code, AdNetworkCalls::ShowRewardedVideo);
    // The handlers run after Show has returned, so they share this Ref and test it before raising
    // an event.
    const Ref<AdNetworkOneRewardBasedVideo> self(this);
    SandboxAdPage::Handlers handlers;
    handlers.rewarded = [self] {
        if (self) self->OnAdRewarded.Raise(self.Get(), {RewardType, 1.0});
    };
    Present(SandboxAdPage::Kind::RewardedVideo, "Network one - rewarded video", std::move(handlers),
            [self] {
                if (self) self->OnAdStarted.Raise(self.Get(), {});
            });
}

}  // namespace br
