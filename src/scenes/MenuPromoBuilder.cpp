/*
 * Builds the promotional parts of the menu: rating buttons, the social panel, the tile for other
 * games, the exit confirmation and the advertisement page. Each part is a small object tree with a
 * controller component from the promo code, whose fields receive the objects it has to show, hide
 * or fill. Most buttons name an operation on that controller. The exceptions are the rating
 * buttons, which are created without a call and driven by a handler component, and the tile, whose
 * call is added once its controller exists.
 */
#include "scenes/MenuPromoBuilder.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promo/ExitPopUp.h"
#include "promo/MenuAdPage.h"
#include "promo/OtherGameController.h"
#include "promo/RateBtnHandler.h"
#include "promo/SocialBtnsController.h"
#include "scenes/MenuPictures.h"
#include "scenes/MenuUi.h"
#include "scenes/PopUpUi.h"
#include "scenes/PromoPictures.h"
#include "scenes/UiFactory.h"

namespace br {
namespace {

using F = UiFactory;

// Used for the panel and for the buttons inside it, so each button covers the panel exactly.
constexpr Vector2 SocialButton{260.0f, 118.0f};
constexpr Vector2 Tile{190.0f, 190.0f};

// One row for each social button: the object's name, the operation called on the panel, the two
// texts shown, the name of the coins label and the button's colour. The rows are matched by index
// with the panel's fields in BuildSocialPanel.
struct Network {
    const char* button;
    const char* operation;
    const char* name;
    const char* action;
    const char* coinsLabel;
    Color color;
};

// In the panel's order: Facebook, YouTube, Twitter, Instagram.
constexpr Network Networks[SocialBtnsController::NetworkCount] = {
    {"FacebookBtn", "FacebookBtnClick", "FACEBOOK", "LIKE US", "FBCoinsTxt",
     Color(0.23f, 0.35f, 0.60f, 1.0f)},
    {"YoutubeBtn", "YoutubeBtnClick", "YOUTUBE", "SUBSCRIBE", "YoutubeCoinsTxt",
     Color(0.80f, 0.13f, 0.13f, 1.0f)},
    {"TwitterBtn", "TwitterBtnClick", "TWITTER", "FOLLOW US", "TwitterCoinsTxt",
     Color(0.11f, 0.56f, 0.85f, 1.0f)},
    {"InstagramBtn", "InstagramBtnClick", "INSTAGRAM", "FOLLOW US", "InstagramCoinsTxt",
     Color(0.76f, 0.21f, 0.52f, 1.0f)},
};

// A button that the rating handler drives: it opens the rating prompt until the game is rated.
void MakeRateButton(Button* button) {
    // The button has to be created without a target, since the handler component takes over what a
    // press does.
    button->gameObject()->AddComponent<RateBtnHandler>();
}

}  // namespace

void MenuPromoBuilder::BuildMainMenuParts(const MenuUi& ui, Transform* page) {
    // Continues the row of corner buttons begun by the main menu at x 14 and 104, in steps of 90.
    Button* rate =
        ui.IconButton("ShowRatePopUp", page, F::TopLeft, Vector2(194.0f, -12.0f),
                      MenuUi::CornerButton, PromoPictures::Star(), F::Orange, nullptr, {});
    MakeRateButton(rate);
    BuildSocialPanel(ui, page);
    BuildMoreGamesTile(ui, page);
}

void MenuPromoBuilder::BuildSocialPanel(const MenuUi& ui, Transform* page) {
    GameObject* object = F::Element("SocialBtnsController", page, Vector2(0.0f, 0.5f),
                                    Vector2(20.0f, 40.0f), SocialButton);
    auto* panel = object->AddComponent<SocialBtnsController>();
    // The four rewards share one constant, but the panel holds them separately, so each has to be
    // set.
    panel->FBRewardCoins = SocialRewardCoins;
    panel->YoutubeRewardCoins = SocialRewardCoins;
    panel->TwitterRewardCoins = SocialRewardCoins;
    panel->InstagramRewardCoins = SocialRewardCoins;
    // Pointers to the panel's fields, in the same order as Networks, so one loop can fill them. A
    // change of order in only one of the three lists would hand the panel one network's button as
    // another's.
    Ref<GameObject>* buttons[] = {&panel->FacebookBtn, &panel->YoutubeBtn, &panel->TwitterBtn,
                                  &panel->InstagramBtn};
    Ref<Text>* labels[] = {&panel->FBCoinsTxt, &panel->YoutubeCoinsTxt, &panel->TwitterCoinsTxt,
                           &panel->InstagramCoinsTxt};
    for (int i = 0; i < SocialBtnsController::NetworkCount; ++i) {
        const Network& network = Networks[i];
        // The buttons all lie at the same place and size, one over the other, so the layout suits
        // showing one at a time.
        Button* button =
            ui.TextButton(network.button, object->transform(), F::Center, Vector2(0.0f),
                          SocialButton, "", network.color, panel, network.operation);
        Transform* face = button->transform();
        F::Label("Network", face, F::TopCenter, Vector2(0.0f, -6.0f), Vector2(240.0f, 30.0f),
                 network.name, 18, TextAnchor::MiddleCenter, Color(1.0f, 1.0f, 1.0f, 0.8f));
        F::Label("Text", face, F::Center, Vector2(0.0f, 4.0f), Vector2(250.0f, 40.0f),
                 network.action, 28);
        MenuUi::Picture("Coin", face, F::BottomCenter, Vector2(-30.0f, 6.0f), Vector2(30.0f),
                        MenuPictures::Coin())
            ->raycastTarget = false;
        *labels[i] = F::Label(network.coinsLabel, face, F::BottomCenter, Vector2(26.0f, 4.0f),
                              Vector2(80.0f, 34.0f), "0", 26, TextAnchor::MiddleLeft, F::Gold);
        *buttons[i] = button->gameObject();
        // Each button starts hidden, after the panel has received it. Which one appears, and when,
        // is left to the panel.
        button->gameObject()->SetActive(false);
    }
}

void MenuPromoBuilder::BuildMoreGamesTile(const MenuUi& ui, Transform* page) {
    // The button comes first without a target because its controller sits on the button's own
    // object and can't exist before it. The call is added in a second step.
    Button* tile = ui.TextButton("MGBtnClick", page, Vector2(1.0f, 0.5f), Vector2(-20.0f, 40.0f),
                                 Tile, "", MenuUi::Card, nullptr, {});
    auto* controller = tile->gameObject()->AddComponent<OtherGameController>();
    tile->AddCall(controller, "MGBtnClick");
    F::Label("Title", tile->transform(), F::TopCenter, Vector2(0.0f, -4.0f), Vector2(186.0f, 30.0f),
             "MORE GAMES", 18, TextAnchor::MiddleCenter, F::Gold);
    Image* picture = F::Panel("OtherGameImage", tile->transform(), F::BottomCenter,
                              Vector2(0.0f, 8.0f), Vector2(150.0f), Color(1.0f, 1.0f, 1.0f, 1.0f));
    // The picture covers most of the tile, so it must let pointer hits through for the tile to be
    // pressed.
    picture->raycastTarget = false;
    controller->OtherGameImage = picture;
}

void MenuPromoBuilder::BuildSettingsRateButton(const MenuUi& ui, Transform* box) {
    // Sits below the sound button of the settings box: that one ends at -55 and this one begins at
    // -80.
    MakeRateButton(ui.TextButton("ShowRatePopUp", box, F::Center, Vector2(0.0f, -115.0f),
                                 Vector2(340.0f, 70.0f), "RATE US", F::Orange, nullptr, {}));
}

void MenuPromoBuilder::BuildExitPopUp(const MenuUi& ui) {
    // The controller sits on the holder, while all that is visible hangs on the child view. The
    // view can therefore be switched off without switching off the object that runs the
    // controller.
    GameObject* holder = F::Stretched("ExitPopUp", ui.canvas());
    auto* exit = holder->AddComponent<ExitPopUp>();
    GameObject* view = F::Stretched("ExitInNoNet", holder->transform());
    // The dimming image stretches over the whole canvas behind the panel.
    view->AddComponent<Image>()->color = F::Dim;
    view->AddComponent<FocusGroup>();
    Image* panel = F::Panel("PopUp", view->transform(), F::Center, Vector2(0.0f),
                            Vector2(640.0f, 470.0f), PopUpUi::Panel);
    panel->raycastTarget = true;
    PopUpUi::Title(panel->transform(), "EXIT GAME?");
    Image* picture = F::Panel("ExitAdImg", panel->transform(), F::Center, Vector2(0.0f, 45.0f),
                              Vector2(400.0f, 200.0f), Color(1.0f, 1.0f, 1.0f, 1.0f));
    picture->raycastTarget = false;
    F::Label("Info", panel->transform(), F::Center, Vector2(0.0f, -80.0f), Vector2(580.0f, 44.0f),
             "Do you really want to quit?", 30);
    // YES and NO stand at -130 and 130 with a width of 220, which leaves 40 between them and makes
    // a slip from one to the other less likely.
    Button* yes = ui.TextButton("YesBtn", panel->transform(), F::Center, Vector2(-130.0f, -165.0f),
                                Vector2(220.0f, 76.0f), "YES", F::Red, exit, "YesClick");
    Button* no = ui.TextButton("NoBtn", panel->transform(), F::Center, Vector2(130.0f, -165.0f),
                               Vector2(220.0f, 76.0f), "NO", F::Green, exit, "NoClick");
    // No back binding: the confirmation reads the back key by its own rules.
    view->GetComponent<FocusGroup>()->first = no;
    // The controller receives the view, the panel, both buttons and the picture separately, so it
    // can treat each of them on its own.
    exit->ExitInNoNet = view;
    exit->PopUp = panel->gameObject();
    exit->YesBtn = yes->gameObject();
    exit->NoBtn = no->gameObject();
    exit->ExitAdImg = picture;
}

// The advertisement is itself the button: a press on the picture runs MenuAdClick. Here the
// controller sits on the same object as the dimming image, not on a separate holder as in the exit
// confirmation.
void MenuPromoBuilder::BuildMenuAd(const MenuUi& ui) {
    GameObject* object = F::Stretched("MenuAdPage", ui.canvas());
    object->AddComponent<Image>()->color = F::Dim;
    auto* focus = object->AddComponent<FocusGroup>();
    auto* page = object->AddComponent<MenuAdPage>();
    Button* picture = ui.TextButton("MenuAdImg", object->transform(), F::Center, Vector2(0.0f),
                                    Vector2(900.0f, 506.0f), "", Color(1.0f, 1.0f, 1.0f, 1.0f),
                                    page, "MenuAdClick");
    // The image is taken from the button's own object, so a picture set by the page changes the
    // surface that is pressed.
    page->MenuAdImg = picture->GetComponent<Image>();
    // Dismisses the advertisement; it grows in only after 2.5 s, so no back binding either.
    page->CloseBtn =
        ui.TextButton("CloseBtn", picture->transform(), F::TopRight, Vector2(-14.0f, -14.0f),
                      Vector2(60.0f, 60.0f), "X", F::Red, page, "Close")
            ->gameObject();
    // Focus starts on the advertisement because the close button is not there to be used at first.
    focus->first = picture;
}

}  // namespace br
