#pragma once

#include "ads/AdAdapter.h"

namespace br {

// The one component through which the game talks to the two advertising networks. The ad
// manager picks the network and calls the operations; this keeps the flags that stop double
// requests and double shows, falls back from one network to the other when the chosen one has
// nothing to show (never back again, so one request shows at most one ad), and reports the end
// of every ad to the manager.
class AdController final : public AdAdapter {
    BR_COMPONENT(AdController)

public:
    static inline Ref<AdController> instance;

    const OperationTable& Operations() const override;
    void Awake() override;

    void ShowNetworkOneInterstitial() override;
    void ShowNetworkTwoAd() override;
    void ShowNetworkOneRewardBasedVideo() override;
    void AdCallbackhandler(AdShowResult result) override;

protected:
    void AfterInterstitialClosed() override;
    void NetworkTwoVideoFailed() override;
};

}  // namespace br
