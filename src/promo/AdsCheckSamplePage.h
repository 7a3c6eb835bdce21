#pragma once

#include "platform/core/Component.h"

namespace br {

// The ad test page: one button per load and show of each network through the test adapter,
// four buttons for a third network that only log, and the way back to the test flow's menu.
class AdsCheckSamplePage final : public Component {
    BR_COMPONENT(AdsCheckSamplePage)

public:
    AdsCheckSamplePage() { SetUpdatable(false); }

    const OperationTable& Operations() const override;

    void NetworkOneInterstitalLoad();
    void NetworkOneInterstitialShow();
    void NetworkOneRewardedlLoad();
    void NetworkOneRewardedShow();
    void NetworkTwoInterstitalShow();
    void NetworkTwoRewardedShow();
    // A third network's buttons: this game has no third network.
    void NetworkThreeInterstitalLoad();
    void NetworkThreeInterstitialShow();
    void NetworkThreeRewardedLoad();
    void NetworkThreeRewardedShow();
    void BackClick();
};

}  // namespace br
