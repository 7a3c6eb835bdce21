#include "platform/sdk/AdNetworkOneRewardBasedVideo.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdNetworkCalls.h"
#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/SandboxAdPage.h"

namespace br {

void AdNetworkOneRewardBasedVideo::Reflect(FieldVisitor& visitor) {
    visitor.Visit("AdUnitId", AdUnitId);
    visitor.Visit("Loaded", Loaded);
    visitor.Visit("Showing", Showing);
}

void AdNetworkOneRewardBasedVideo::LoadAd(const AdRequest& /*request*/,
                                          const std::string& adUnitId) {
    AdNetworkCalls::Record(AdNetworkOne::Code, AdNetworkCalls::LoadRewardedVideo);
    if (load_.loading() || Loaded) return;
    AdUnitId = adUnitId;
    load_.Begin();
}

void AdNetworkOneRewardBasedVideo::Update() {
    if (!load_.Advance(Time::unscaledDeltaTime())) return;
    if (load_.succeeded()) {
        Loaded = true;
        OnAdLoaded.Raise(this, {});
    } else {
        OnAdFailedToLoad.Raise(this, {load_.failure()});
    }
}

void AdNetworkOneRewardBasedVideo::Show() {
    AdNetworkCalls::Record(AdNetworkOne::Code, AdNetworkCalls::ShowRewardedVideo);
    if (!Loaded || Showing) return;
    AdNetworkOne& network = AdNetworkOne::Get();
    const Ref<AdNetworkOneRewardBasedVideo> self(this);
    SandboxAdPage::Handlers handlers;
    handlers.rewarded = [self] {
        if (self) self->OnAdRewarded.Raise(self.Get(), {RewardType, 1.0});
    };
    handlers.closed = [self](bool) {
        if (!self) return;
        self->Showing = false;
        self->OnAdClosed.Raise(self.Get(), {});
    };
    if (!network.page().Open(SandboxAdPage::Kind::RewardedVideo, "Network one - rewarded video",
                             network.sandbox.Viewer, std::move(handlers))) {
        Log::Error("--- network one cannot show a video over another ad");
        return;
    }
    // The loaded video is used up; the next one needs a load of its own.
    Loaded = false;
    Showing = true;
    network.Post([self] {
        if (!self) return;
        self->OnAdOpening.Raise(self.Get(), {});
        self->OnAdStarted.Raise(self.Get(), {});
    });
}

}  // namespace br
