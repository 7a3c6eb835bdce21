/*
 * Carries an ad from load to close. BeginLoad() starts the timer that Update() advances until it
 * ends in loaded or failed; Present() trades the loaded state for the showing state, and the
 * page's closed handler ends the latter.
 */
#include "platform/sdk/AdNetworkOneAd.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdNetworkOne.h"

namespace br {

void AdNetworkOneAd::Reflect(FieldVisitor& visitor) {
    visitor.Visit("AdUnitId", AdUnitId);
    visitor.Visit("Loaded", Loaded);
    visitor.Visit("Showing", Showing);
}

void AdNetworkOneAd::BeginLoad() {
    if (load_.loading() || Loaded) return;
    load_.Begin();
}

void AdNetworkOneAd::Update() {
    if (!load_.Advance(Time::unscaledDeltaTime())) return;
    if (load_.succeeded()) {
        // Set before the event, so a handler can show the ad at once.
        Loaded = true;
        OnAdLoaded.Raise(this, {});
    } else {
        OnAdFailedToLoad.Raise(this, {load_.failure()});
    }
}

bool AdNetworkOneAd::Present(SandboxAdPage::Kind kind, const std::string& caption,
                             SandboxAdPage::Handlers handlers, std::function<void()> opened) {
    if (!Loaded || Showing) return false;
    AdNetworkOne& network = AdNetworkOne::Get();
    // The callbacks run later, when the ad may have been destroyed; each checks this reference
    // before touching it.
    const Ref<AdNetworkOneAd> self(this);
    handlers.closed = [self, closed = std::move(handlers.closed)](bool watchedToEnd) {
        if (!self) return;
        // Cleared before the handlers run, so they already see the ad as closed; `closed` comes
        // before OnAdClosed.
        self->Showing = false;
        if (closed) closed(watchedToEnd);
        self->OnAdClosed.Raise(self.Get(), {});
    };
    // A refused page returns before the flags change, so the load stays available for another try.
    if (!network.page().Open(kind, caption, network.sandbox.Viewer, std::move(handlers))) {
        Log::Errorf("--- network one cannot show \"{}\" over another ad", caption);
        return false;
    }
    // The loaded ad is used up; the next one needs a load of its own.
    Loaded = false;
    Showing = true;
    network.Post([self, opened = std::move(opened)] {
        if (!self) return;
        self->OnAdOpening.Raise(self.Get(), {});
        if (opened) opened();
    });
    return true;
}

}  // namespace br
