#pragma once

#include <vector>

#include "ads/PopUpPage.h"
#include "promo/RateSuccessCheck.h"

namespace br {

class Text;

// The rating prompt: the player lights stars; four or more offer the store page, fewer only a
// thank-you. Either marks the game as rated ("IsRated"), and rating in the store may announce
// coins 2 s later.
class RatePage final : public PopUpPage<RatePage> {
    BR_COMPONENT(RatePage)

public:
    static inline const Vector3 PopUpRest{0.0f, 0.0f, 0.0f};
    // Stars from this many on send the player to the store.
    static constexpr int StoreStars = 4;
    static constexpr const char* StorePrefix = "market://details?id=";

    // The panel that drops in.
    Ref<GameObject> PopUp;
    // The lit-star pictures, from the first star on.
    std::vector<Ref<GameObject>> FillStars;
    // Rates in the store.
    Ref<GameObject> RateBtn;
    // Only thanks.
    Ref<GameObject> ThankYouBtn;
    // The prompt text.
    Ref<Text> Desc;
    // Raised when the player has finished with the prompt by rating or thanking.
    static inline RateSuccessCheck RateSuccessCallBack;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Open();
    void Close();
    // A star button, passing its own number from 1.
    void StarClick(int StarCount);
    void RateClick();
    void ThankYouClick();
};

}  // namespace br
