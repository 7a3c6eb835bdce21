#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/AdEvent.h"
#include "platform/sdk/AdNetworkOneLoad.h"
#include "platform/sdk/SandboxAdPage.h"

namespace br {

// What network one's interstitials and its rewarded video have in common: a unit, a load that
// ends after the network's latency in loaded or failed, a show that uses the load up and puts
// the network's page on screen, and the events of both.
class AdNetworkOneAd : public Component {
public:
    std::string AdUnitId;
    bool Loaded = false;
    bool Showing = false;

    AdEvent<AdEventArgs> OnAdLoaded;
    AdEvent<AdFailedToLoadEventArgs> OnAdFailedToLoad;
    AdEvent<AdEventArgs> OnAdOpening;
    AdEvent<AdEventArgs> OnAdClosed;
    AdEvent<AdEventArgs> OnAdLeavingApplication;

    bool IsLoaded() const { return Loaded; }

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;

protected:
    // Starts a load unless one is under way or done.
    void BeginLoad();
    void CancelLoad() { load_.Cancel(); }
    // Puts a loaded ad on the network's page: false when nothing is loaded or another ad of
    // the network shows. `handlers.closed` is extended to raise OnAdClosed, and OnAdOpening
    // (then `opened`, when set) follows on the next update.
    bool Present(SandboxAdPage::Kind kind, const std::string& caption,
                 SandboxAdPage::Handlers handlers, std::function<void()> opened = {});

private:
    AdNetworkOneLoad load_;
};

}  // namespace br
