#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/AdEvent.h"
#include "platform/sdk/AdNetworkOneLoad.h"

namespace br {

struct AdRequest;

// One network-one interstitial for an ad unit: load it, ask whether it is loaded, show it once,
// destroy it. Made by AdNetworkOne::CreateInterstitial on an object of its own.
class AdNetworkOneInterstitial final : public Component {
    BR_COMPONENT(AdNetworkOneInterstitial)

public:
    std::string AdUnitId;
    bool Loaded = false;
    bool Showing = false;

    AdEvent<AdEventArgs> OnAdLoaded;
    AdEvent<AdFailedToLoadEventArgs> OnAdFailedToLoad;
    AdEvent<AdEventArgs> OnAdOpening;
    AdEvent<AdEventArgs> OnAdClosed;
    AdEvent<AdEventArgs> OnAdLeavingApplication;

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return Loaded; }
    void Show();
    // Ends the interstitial and its object.
    void Destroy();

private:
    AdNetworkOneLoad load_;
};

}  // namespace br
