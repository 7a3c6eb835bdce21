#pragma once

#include "ads/AdAdapter.h"

namespace br {

// The ad test page's adapter: loads and shows each network's interstitial and rewarded video
// directly, with no fallback to the other network, so each can be tried on its own. What
// cannot show says so in a toast naming the network; a network-one interstitial's close
// follows up nothing. Rewarded videos still report their outcome to the ad manager.
class AdsDisplayCheck final : public AdAdapter {
    BR_COMPONENT(AdsDisplayCheck)

public:
    static inline Ref<AdsDisplayCheck> instance;

    static constexpr const char* OneInterstitialNotReady =
        "Network one: the interstitial is not ready to display";
    static constexpr const char* OneVideoNotReady =
        "Network one: the video is not ready to display";
    static constexpr const char* TwoAdFailed = "Network two: the ad failed";
    static constexpr const char* TwoVideoFailed = "Network two: the video failed to display";

    const OperationTable& Operations() const override;
    void Awake() override;

    void ShowNetworkOneInterstitial() override;
    // Shows at once, ready or not and whatever is in flight.
    void ShowNetworkTwoAd() override;
    void ShowNetworkOneRewardBasedVideo() override;
    void AdCallbackhandler(AdShowResult result) override;

protected:
    void AfterInterstitialClosed() override {}
    void NetworkTwoVideoFailed() override;
};

}  // namespace br
