#include "platform/sdk/AdNetworkOneInterstitial.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdNetworkCalls.h"
#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/SandboxAdPage.h"

namespace br {

void AdNetworkOneInterstitial::Reflect(FieldVisitor& visitor) {
    visitor.Visit("AdUnitId", AdUnitId);
    visitor.Visit("Loaded", Loaded);
    visitor.Visit("Showing", Showing);
}

void AdNetworkOneInterstitial::LoadAd(const AdRequest& /*request*/) {
    AdNetworkCalls::Record(AdNetworkOne::Code, AdNetworkCalls::LoadInterstitial);
    if (load_.loading() || Loaded) return;
    load_.Begin();
}

void AdNetworkOneInterstitial::Update() {
    if (!load_.Advance(Time::unscaledDeltaTime())) return;
    if (load_.succeeded()) {
        Loaded = true;
        OnAdLoaded.Raise(this, {});
    } else {
        OnAdFailedToLoad.Raise(this, {load_.failure()});
    }
}

void AdNetworkOneInterstitial::Show() {
    AdNetworkCalls::Record(AdNetworkOne::Code, AdNetworkCalls::ShowInterstitial);
    if (!Loaded || Showing) return;
    AdNetworkOne& network = AdNetworkOne::Get();
    const Ref<AdNetworkOneInterstitial> self(this);
    SandboxAdPage::Handlers handlers;
    handlers.closed = [self](bool) {
        if (!self) return;
        self->Showing = false;
        self->OnAdClosed.Raise(self.Get(), {});
    };
    if (!network.page().Open(SandboxAdPage::Kind::Interstitial, "Network one - interstitial",
                             network.sandbox.Viewer, std::move(handlers))) {
        Log::Error("--- network one cannot show an interstitial over another ad");
        return;
    }
    // An interstitial shows once.
    Loaded = false;
    Showing = true;
    network.Post([self] {
        if (self) self->OnAdOpening.Raise(self.Get(), {});
    });
}

void AdNetworkOneInterstitial::Destroy() {
    AdNetworkCalls::Record(AdNetworkOne::Code, AdNetworkCalls::DestroyInterstitial);
    load_.Cancel();
    Loaded = false;
    br::Destroy(gameObject());
}

}  // namespace br
