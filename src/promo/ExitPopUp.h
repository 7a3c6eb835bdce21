#pragma once

#include "platform/core/Component.h"

namespace br {

class Image;

// The exit confirmation that the back key (Escape, a gamepad's B) brings up on the main menu.
// Offline it toggles with the key. Online, or while a native view shows, the key closes a
// showing confirmation, and otherwise opens it unless an exit link is configured: that key is
// then the native side's. "Yes" quits, "No" closes.
class ExitPopUp final : public Component {
    BR_COMPONENT(ExitPopUp)

public:
    static inline Ref<ExitPopUp> instance;
    static inline const Vector3 PopUpRest{0.0f, 0.0f, 0.0f};

    // The confirmation view, hidden at creation.
    Ref<GameObject> ExitInNoNet;
    // Its panel, which drops in.
    Ref<GameObject> PopUp;
    Ref<GameObject> YesBtn;
    Ref<GameObject> NoBtn;
    // The confirmation is showing.
    bool isNativeExtiOpened = false;
    // The exit picture element.
    Ref<Image> ExitAdImg;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    // Records itself, hides the view and takes a picture that arrived before it was made.
    void Awake() override;
    void Update() override;

    // Shows the exit picture the ad manager holds.
    void SetMenuAdTexture();
    void YesClick();
    void NoClick();
    void OpenConfirmation();
    void CloseConfirmation();

private:
    // The back key is the main menu's: the menu is the page on top (or this confirmation is),
    // and no page's back button took the key.
    bool BackKeyIsOurs() const;
};

}  // namespace br
