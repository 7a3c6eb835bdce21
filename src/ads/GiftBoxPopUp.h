#pragma once

#include "ads/PopUpPage.h"

namespace br {

// The gift box offered after a level-complete advertisement on the configured levels: a
// rewarded video opens it, and the coins pop-up announces one of the configured gift amounts.
class GiftBoxPopUp final : public PopUpPage<GiftBoxPopUp> {
    BR_COMPONENT(GiftBoxPopUp)

public:
    static inline const Vector3 PopUpRest{0.0f, -40.0f, 0.0f};

    Ref<GameObject> PopUp;
    // Watches a video for the gift.
    Ref<GameObject> ContinueBtn;
    // Dismisses; its first child's label fades in.
    Ref<GameObject> NoThanksBtn;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Open();
    void ContinueBtnClick();
    void NoThanksBtnClick();
    // The dismiss label fades in over 2 s.
    void FadeIn();

private:
    void GiftWatched(int opening, bool rewarded);

    int opening_ = 0;
};

}  // namespace br
