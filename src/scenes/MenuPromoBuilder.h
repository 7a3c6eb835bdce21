#pragma once

namespace br {

class MenuUi;
class Transform;

// The promotion parts of the menu scene: on the main menu the rating button, the social panel
// and the more-games tile; the rating button of the settings page; the exit confirmation that
// the back key brings up on the main menu; and the menu advertisement.
class MenuPromoBuilder {
public:
    // What each social network pays when its page is first opened.
    static constexpr int SocialRewardCoins = 100;

    // Into the main menu page.
    static void BuildMainMenuParts(const MenuUi& ui, Transform* page);
    // Into the settings page's box, under the sound button.
    static void BuildSettingsRateButton(const MenuUi& ui, Transform* box);
    // Pages on the menu canvas, above the menu's own pages.
    static void BuildExitPopUp(const MenuUi& ui);
    static void BuildMenuAd(const MenuUi& ui);

    MenuPromoBuilder() = delete;

private:
    static void BuildSocialPanel(const MenuUi& ui, Transform* page);
    static void BuildMoreGamesTile(const MenuUi& ui, Transform* page);
};

}  // namespace br
