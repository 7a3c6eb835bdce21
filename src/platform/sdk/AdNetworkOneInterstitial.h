#pragma once

#include "platform/sdk/AdNetworkOneAd.h"

namespace br {

struct AdRequest;

// One network-one interstitial for an ad unit: load it, ask whether it is loaded, show it once,
// destroy it. Made by AdNetworkOne::CreateInterstitial on an object of its own.
class AdNetworkOneInterstitial final : public AdNetworkOneAd {
    BR_COMPONENT(AdNetworkOneInterstitial)

public:
    void LoadAd(const AdRequest& request);
    void Show();
    // Ends the interstitial and its object.
    void Destroy();
};

}  // namespace br
