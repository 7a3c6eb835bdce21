#pragma once

#include "ads/PopUpPage.h"
#include "ads/RewardDescType.h"

namespace br {

class Text;

// Announces coins and offers to double them by a rewarded video. The amount of every opening
// is credited once, and a successful double credits it once more.
class CoinsAddedPopUp final : public PopUpPage<CoinsAddedPopUp> {
    BR_COMPONENT(CoinsAddedPopUp)

public:
    static inline const Vector3 PopUpRest{0.0f, -20.0f, 0.0f};
    static constexpr float DoubleCloseDelay = 0.5f;

    // The panel that drops in.
    Ref<GameObject> PopUp;
    Ref<GameObject> ClaimBtn;
    // Doubles the amount by a rewarded video.
    Ref<GameObject> Claim2XBtn;
    // The thank-you line.
    Ref<Text> Desc;
    // The amount, in digits only.
    Ref<Text> RewardDesc;
    // The amount of the last opening.
    int gotCoins = 0;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Open(int Coins, RewardDescType rewardType);
    void ClaimBtnClick();
    void Claim2XBtnClick();
    void Close();

private:
    // The outcome of the double's video, for the opening that asked for it.
    void DoubleWatched(int opening, bool rewarded);

    // Counts the openings, so a video that ends after its opening is over pays nothing.
    int opening_ = 0;
    bool doubled_ = false;
};

}  // namespace br
