/*
 * Builds two separate pages, the main menu and the settings, and returns each one's component so
 * that the caller can link them. Buttons are bound to their targets by operation name, mostly to
 * the page's own component, while the profile button also reaches the manager and the profile
 * page. Both builders set the focus group's first button before they wake and close the page, so
 * neither page is open when its builder returns.
 */
#include "scenes/MainMenuBuilder.h"

#include <algorithm>

#include "menu/Menu.h"
#include "menu/MenuManager.h"
#include "menu/MoveEffectHandler.h"
#include "menu/SelectProfile.h"
#include "menu/SettingPage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Text.h"
#include "scenes/ControlsListBuilder.h"
#include "scenes/GhostBuilder.h"
#include "scenes/MenuPictures.h"
#include "scenes/MenuPromoBuilder.h"
#include "scenes/MenuUi.h"
#include "scenes/UiFactory.h"

namespace br {
namespace {

using F = UiFactory;

constexpr Vector2 ModeButton{300.0f, 92.0f};

// Slides in from the bottom when the menu opens, one after the other.
void SlideUp(GameObject* object, float delay) {
    auto* slide = object->AddComponent<MoveEffectHandler>();
    // Down names the side the object comes from, not the way it travels.
    slide->_moveMode = MoveEffectHandler::eMOVE_MODE::Down;
    slide->moveTime = 0.6f;
    slide->moveDelay = delay;
}

}  // namespace

// The manager and the profile page must exist before this call, because the profile button is
// bound to both. The links from Menu to other pages are not set here.
Menu* MainMenuBuilder::BuildMenu(const MenuUi& ui, MenuManager& manager, SelectProfile& profile) {
    GameObject* object = ui.Page("_menu", false);
    auto* menu = object->AddComponent<Menu>();
    Transform* page = object->transform();

    Text* title =
        F::Label("Title", page, F::TopCenter, Vector2(0.0f, -8.0f), Vector2(600.0f, 84.0f),
                 "BUS RACE", 64, TextAnchor::MiddleCenter, F::Gold);
    // The opposite side to the mode buttons: the title comes in from above.
    auto* drop = title->gameObject()->AddComponent<MoveEffectHandler>();
    drop->_moveMode = MoveEffectHandler::eMOVE_MODE::Up;
    drop->moveTime = 0.7f;

    ui.IconButton("OpenSettingPage", page, F::TopLeft, Vector2(14.0f, -12.0f), MenuUi::CornerButton,
                  MenuPictures::Gear(), F::Grey, menu, "OpenSettingPage");
    // The profile opens itself once the manager has closed the other pages.
    Button* profileButton = ui.IconButton(
        "ShowSelectPic", page, F::TopLeft, Vector2(104.0f, -12.0f), MenuUi::CornerButton,
        MenuPictures::Person(), F::Blue, &manager, "ShowSelectPic");
    // Added second so that it runs after ShowSelectPic. The other way round, the manager's closing
    // of pages would come after the profile had opened.
    profileButton->AddCall(&profile, "Open");
    ui.CoinCounter(page);
    MenuPromoBuilder::BuildMainMenuParts(ui, page);

    // The three buttons stand 330 units apart and are 300 wide, leaving gaps of 30. The row runs
    // from -480 to 480, which also fits the narrower 1108-unit canvas.
    Button* single = ui.TextButton("SinglePlayer", page, F::BottomCenter, Vector2(-330.0f, 40.0f),
                                   ModeButton, "SINGLE PLAYER", F::Green, menu, "SinglePlayer");
    Button* trial = ui.TextButton("TimeTrail", page, F::BottomCenter, Vector2(0.0f, 40.0f),
                                  ModeButton, "TIME TRIAL", F::Orange, menu, "TimeTrail");
    Button* multi = ui.TextButton("MultiPlayer", page, F::BottomCenter, Vector2(330.0f, 40.0f),
                                  ModeButton, "MULTIPLAYER", MenuUi::Purple, menu, "MultiPlayer");
    // One caption size for the three, the one the longest caption fits.
    int fontSize = 1000;
    // The start value only has to exceed any real caption size. All three sizes are read before
    // one is written: captions at 40, 36 and 38 would all end at 36. Each button must have a child
    // "Text" that carries a Text, as the result of Find is used unchecked.
    for (Button* mode : {single, trial, multi})
        fontSize =
            std::min(fontSize,
                     mode->transform()->Find("Text")->gameObject()->GetComponent<Text>()->fontSize);
    for (Button* mode : {single, trial, multi})
        mode->transform()->Find("Text")->gameObject()->GetComponent<Text>()->fontSize = fontSize;
    SlideUp(single->gameObject(), 0.0f);
    SlideUp(trial->gameObject(), 0.08f);
    // With delays of 0, 0.08 and 0.16 and a move time of 0.6, the moves overlap and the last one
    // ends at 0.76.
    SlideUp(multi->gameObject(), 0.16f);

    // Escape on the main menu is left to the exit confirmation: no back button here.
    object->GetComponent<FocusGroup>()->first = single;
    MenuUi::WakeClosed(object);
    return menu;
}

SettingPage* MainMenuBuilder::BuildSettings(const MenuUi& ui) {
    // Made with F::Page rather than ui.Page, so the focus group is added by hand below instead of
    // coming with the page.
    GameObject* object = F::Page("_settingpage", ui.canvas(), ControlsListBuilder::PageBox);
    auto* page = object->AddComponent<SettingPage>();
    auto* group = object->AddComponent<FocusGroup>();
    Transform* frame = object->transform()->Find("Box");
    // The controls list takes the right half; the settings below keep the left.
    Transform* box = ControlsListBuilder::Build(ui, frame);
    F::Label("Title", box, F::TopCenter, Vector2(0.0f, -24.0f), Vector2(400.0f, 64.0f), "SETTINGS",
             46, TextAnchor::MiddleCenter, F::Gold);
    // The button's own caption stays empty. Its words belong to the separate label below, which
    // the page holds in SoundText and which also starts empty.
    Button* sound = ui.TextButton("OnSoundClick", box, F::Center, Vector2(0.0f, -10.0f),
                                  Vector2(340.0f, 90.0f), "", F::Green, page, "OnSoundClick");
    page->SoundText = F::Label("SoundText", sound->transform(), F::Center, Vector2(0.0f),
                               Vector2(320.0f, 80.0f), "", 38);
    // Hung on the frame, not on the left-hand box, so it sits in the corner of the whole panel,
    // beyond the controls list.
    Button* close = ui.TextButton("Close", frame, F::TopRight, Vector2(-14.0f, -14.0f),
                                  Vector2(64.0f, 64.0f), "X", F::Red, page, "Close");
    MenuPromoBuilder::BuildSettingsRateButton(ui, box);
    GhostBuilder::BuildSettingsRow(ui, box);
    // Binds the back key to the same button as the cross, so both ways out go through
    // SettingPage's Close.
    group->back = close;
    group->first = sound;
    MenuUi::WakeClosed(object);
    return page;
}

}  // namespace br
