#pragma once

#include "ads/PopUpPage.h"

namespace br {

class Image;

// The full-screen menu advertisement, opened at most once per run: the picture fades in over a
// second of real time and its dismiss button grows in only after 2.5 s. Pressing the picture
// opens its link.
class MenuAdPage final : public PopUpPage<MenuAdPage> {
    BR_COMPONENT(MenuAdPage)

public:
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float CloseDelay = 2.5f;
    static constexpr float CloseGrowSeconds = 0.4f;

    // The picture element that shows the advertisement.
    Ref<Image> MenuAdImg;
    // Dismisses the advertisement.
    Ref<GameObject> CloseBtn;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    // Records and hides itself, and takes a picture that arrived before the page was made.
    void Awake() override;

    // Shows the advertisement after the manager's menuAdDelay.
    void Open();
    void Close();
    void showMenuAd();
    // Shows the menu-ad picture the ad manager holds.
    void SetMenuAdTexture();
    void MenuAdClick();
};

}  // namespace br
