#pragma once

#include "ads/PopUpPage.h"

namespace br {

class Button;
class Text;

// The one-time welcome gift over the start-up screen. Claiming it credits the gift, records
// that it was taken and lets the start-up go on into the menu.
class WelcomeGiftPage final : public PopUpPage<WelcomeGiftPage> {
    BR_COMPONENT(WelcomeGiftPage)

public:
    static inline const Vector3 PopUpRest{0.0f, 0.0f, 0.0f};

    Ref<GameObject> PopUp;
    Ref<Button> ClaimBtn;
    // Its text is set in the scene.
    Ref<Text> Desc;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Open();
    void claimBtnClick();
    // Hides the page and hands control back to the start-up flow.
    void Close();
    bool IsShowing() const { return gameObject()->activeSelf(); }

    // Whether the gift has been taken, in this or an earlier run.
    static bool IsTaken();
};

}  // namespace br
