#pragma once

#include "promo/SampleCoinsPage.h"

namespace br {

// The ad test flow's main menu: reports the menu page 2 s after it starts and offers every
// call a game's menu makes into the ad manager.
class MenuSample final : public SampleCoinsPage {
    BR_COMPONENT(MenuSample)

public:
    static constexpr float ReportDelay = 2.0f;
    static constexpr int VideoCoins = 1000;

    const OperationTable& Operations() const override;
    void Start() override;

    void PlayClick();
    // A rewarded video with a callback: watched, 1000 coins go onto the test balance and the
    // coins pop-up announces them.
    void WatchVideo();
    void ShowAd();
    void ShowRewardVideoAd();
    void LBClick();
    void ACHClick();
    void SubmitScore();
    void MoreGamesClick();
    void AdsCheckButtonClick();
    void FBLoginClick() {}
    void FBShareClick() {}

private:
    Routine ReportMenu();
    void VideoWatched(bool rewarded);
};

}  // namespace br
