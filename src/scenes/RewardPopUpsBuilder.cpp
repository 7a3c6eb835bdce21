/*
 * Puts together the reward pop-ups on one canvas that is kept across scene loads. Each builder
 * takes a dimmed full-screen frame from PopUpFrame, adds the page's component, fills the inner
 * panel and stores the parts the page needs in that component's fields. Buttons are bound to the
 * component by operation name, so those strings must match the names it answers to. The frame also
 * carries an empty FocusGroup, which the builder completes once its buttons exist.
 */
#include "scenes/RewardPopUpsBuilder.h"

#include <string>

#include "ads/CoinsAddedPopUp.h"
#include "ads/GiftBoxPopUp.h"
#include "ads/WatchToUnlockPopUp.h"
#include "ads/WelcomeGiftPage.h"
#include "menu/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/MenuPictures.h"
#include "scenes/MenuUi.h"
#include "scenes/PopUpPictures.h"
#include "scenes/UiFactory.h"

namespace br {
namespace {

using F = UiFactory;

constexpr Vector2 WideButton{320.0f, 80.0f};
constexpr Color Soft{0.80f, 0.82f, 0.88f, 1.0f};
// The menu's card colour, opaque: nothing of the page beneath shows through a pop-up.
constexpr Color Panel{0.12f, 0.17f, 0.28f, 1.0f};

// A page over the whole screen that catches every press, with its panel "PopUp" at rest.
GameObject* PopUpFrame(GameObject* canvas, const std::string& name, Vector2 panelSize,
                       const Vector3& rest) {
    // The page stretches over the canvas and its dim image covers that whole area, so presses
    // beside the panel land on it and not on what lies beneath.
    GameObject* page = F::Stretched(name, canvas->transform());
    auto* dim = page->AddComponent<Image>();
    dim->color = F::Dim;
    // The panel is created at the position the component declares as its rest, so the two cannot
    // drift apart. Only x and y are used; z plays no part in the layout.
    Image* panel =
        F::Panel("PopUp", page->transform(), F::Center, Vector2(rest.x, rest.y), panelSize, Panel);
    // Switched on so that presses on the panel's own empty areas stop there as well.
    panel->raycastTarget = true;
    // Added without targets here; the builders fetch it again with GetComponent, without a null
    // check, and fill it in.
    page->AddComponent<FocusGroup>();
    return page;
}

// Relies on the child name "PopUp" given in PopUpFrame; renaming it there without changing it here
// would leave the builders with no panel.
Transform* PanelOf(GameObject* page) {
    return page->transform()->Find("PopUp");
}

// The parent may be the panel or a group stretched over it, as the watch-to-unlock page does for
// its two states.
void Title(Transform* panel, const std::string& text) {
    F::Label("Title", panel, F::TopCenter, Vector2(0.0f, -20.0f), Vector2(560.0f, 64.0f), text, 48,
             TextAnchor::MiddleCenter, F::Gold);
}

// A button of the pop-ups: the click sound, then its operation.
Button* PopUpButton(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                    const std::string& caption, Color color, Component* target,
                    const std::string& operation) {
    // Created with no target and no operation, which leaves the button without a call, so the
    // click listener can be added ahead of the operation.
    Button* button =
        F::TextButton(name, parent, F::Center, position, size, caption, color, nullptr, {});
    button->AddListener([] {
        // The pop-ups outlive scenes, so the sound player is looked up at each press. With none
        // present the button stays silent but still runs its operation.
        if (SoundManager* sound = SoundManager::staticscript_soundMgr.Get()) sound->ButtonSound();
    });
    button->AddCall(target, operation);
    return button;
}

// A button that asks for a rewarded video, marked with the play sign.
Button* VideoButton(const std::string& name, Transform* parent, Vector2 position,
                    const std::string& caption, Component* target, const std::string& operation) {
    Button* button =
        PopUpButton(name, parent, position, WideButton, caption, F::Orange, target, operation);
    // The sign is a child of the button and is taken out of the press test, so a press on it
    // counts for the button.
    MenuUi::Picture("Play", button->transform(), Vector2(0.0f, 0.5f), Vector2(18.0f, 0.0f),
                    Vector2(52.0f), PopUpPictures::Play())
        ->raycastTarget = false;
    // The caption centres in the room right of the sign.
    auto* label = button->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
    // The sign takes 18 + 52 = 70 units at the left. On a button 320 wide the label shrinks to 250
    // and moves 35 right, so it runs from 70 to 320. Both numbers depend on the sign's size and
    // must change with it. GetChild(0) is the caption because the factory creates it before the
    // sign is added.
    label->sizeDelta.x = -70.0f;
    label->SetAnchoredPosition(Vector2(35.0f, 0.0f));
    return button;
}

// A quiet text-only dismiss button; its first child is the label that fades in.
Button* NoThanks(Transform* parent, Vector2 position, Component* target,
                 const std::string& operation) {
    // The face colour has zero alpha, so the caption alone is visible while the button keeps its
    // full 220 by 50 press area.
    Button* button = PopUpButton("NoThanksBtn", parent, position, Vector2(220.0f, 50.0f),
                                 "No Thanks", Color(0.0f, 0.0f, 0.0f, 0.0f), target, operation);
    if (Text* label = button->transform()->GetChild(0)->gameObject()->GetComponent<Text>()) {
        label->fontSize = 28;
        label->color = Soft;
    }
    return button;
}

}  // namespace

GameObject* RewardPopUpsBuilder::Build(int welcomeGift) {
    // Has to be paired with EndBuild below; an early return added between them would leave the
    // build open.
    Engine::Get().BeginBuild();
    GameObject* canvas = F::Canvas("AdPopUps", SortingOrder);
    // The call on the canvas covers the pop-ups too, since they are all created beneath it.
    Engine::Get().DontDestroyOnLoad(*canvas);
    BuildCoinsAdded(canvas);
    BuildGiftBox(canvas);
    BuildWatchToUnlock(canvas);
    BuildWelcomeGift(canvas, welcomeGift);
    Engine::Get().EndBuild();
    return canvas;
}

void RewardPopUpsBuilder::BuildCoinsAdded(GameObject* canvas) {
    GameObject* object =
        PopUpFrame(canvas, "CoinsAddedPopUp", Vector2(640.0f, 460.0f), CoinsAddedPopUp::PopUpRest);
    auto* page = object->AddComponent<CoinsAddedPopUp>();
    Transform* panel = PanelOf(object);
    Title(panel, "COINS ADDED");
    page->PopUp = panel->gameObject();
    page->Desc = F::Label("Desc", panel, F::Center, Vector2(0.0f, 110.0f), Vector2(580.0f, 50.0f),
                          "Thank you for Watching!", 32);
    MenuUi::Picture("Coin", panel, F::Center, Vector2(-120.0f, 25.0f), Vector2(84.0f),
                    MenuPictures::Coin())
        ->raycastTarget = false;
    // "0" is a starting text; the label is kept in the component so the amount can be written
    // later. The coin reaches from -162 to -78 and this label starts at -70, so the left-aligned
    // number begins right beside it whatever its length.
    page->RewardDesc = F::Label("RewardDesc", panel, F::Center, Vector2(50.0f, 25.0f),
                                Vector2(240.0f, 90.0f), "0", 72, TextAnchor::MiddleLeft, F::Gold);
    Button* doubled = VideoButton("Claim2XBtn", panel, Vector2(0.0f, -85.0f), "CLAIM 2X", page,
                                  "Claim2XBtnClick");
    page->Claim2XBtn = doubled->gameObject();
    Button* claim = PopUpButton("ClaimBtn", panel, Vector2(0.0f, -175.0f), Vector2(240.0f, 70.0f),
                                "CLAIM", F::Green, page, "ClaimBtnClick");
    page->ClaimBtn = claim->gameObject();
    auto* focus = object->GetComponent<FocusGroup>();
    // The doubled claim takes the first focus. This pop-up has no dismiss button, so the plain
    // claim fills the back slot, and going back still claims the reward.
    focus->first = doubled;
    focus->back = claim;
}

void RewardPopUpsBuilder::BuildGiftBox(GameObject* canvas) {
    GameObject* object =
        PopUpFrame(canvas, "GiftBoxPopUp", Vector2(620.0f, 480.0f), GiftBoxPopUp::PopUpRest);
    auto* page = object->AddComponent<GiftBoxPopUp>();
    Transform* panel = PanelOf(object);
    Title(panel, "A GIFT FOR YOU");
    page->PopUp = panel->gameObject();
    MenuUi::Picture("Gift", panel, F::Center, Vector2(0.0f, 70.0f), Vector2(150.0f),
                    PopUpPictures::Gift())
        ->raycastTarget = false;
    F::Label("Info", panel, F::Center, Vector2(0.0f, -30.0f), Vector2(580.0f, 44.0f),
             "Watch a video to open your gift", 30);
    Button* open = VideoButton("ContinueBtn", panel, Vector2(0.0f, -110.0f), "OPEN GIFT", page,
                               "ContinueBtnClick");
    // The object is named after the field and the operation, not after its caption "OPEN GIFT".
    page->ContinueBtn = open->gameObject();
    Button* dismiss = NoThanks(panel, Vector2(0.0f, -195.0f), page, "NoThanksBtnClick");
    page->NoThanksBtn = dismiss->gameObject();
    auto* focus = object->GetComponent<FocusGroup>();
    // Here the back slot goes to the quiet dismiss button, so going back declines the gift and
    // does not start a video.
    focus->first = open;
    focus->back = dismiss;
}

void RewardPopUpsBuilder::BuildWatchToUnlock(GameObject* canvas) {
    GameObject* object = PopUpFrame(canvas, "WatchToUnlockPopUp", Vector2(640.0f, 500.0f),
                                    WatchToUnlockPopUp::PopUpRest);
    auto* page = object->AddComponent<WatchToUnlockPopUp>();
    Transform* panel = PanelOf(object);
    page->PopUp = panel->gameObject();
    // The picture of the item on offer; none is offered in this game, so one stands ready.
    Image* gun = MenuUi::Picture("Gun_0", panel, F::Center, Vector2(0.0f, 60.0f), Vector2(170.0f),
                                 MenuPictures::BusSide(), F::Gold);
    gun->raycastTarget = false;
    // The picture hangs on the panel and not on either group below, so it stays in view while the
    // page changes from offer to success.
    page->AllGuns.emplace_back(gun->gameObject());

    // Offer and success are two groups stretched over the same panel, each with its own title,
    // text and buttons. The component holds both, so it can show one and hide the other without
    // moving single parts.
    GameObject* offer = F::Stretched("WatchTounlockPop", panel);
    Title(offer->transform(), "UNLOCK FOR FREE");
    F::Label("Info", offer->transform(), F::Center, Vector2(0.0f, -50.0f), Vector2(580.0f, 44.0f),
             "Watch a video to unlock it", 30);
    Button* watch = VideoButton("WatchToUnlockBtn", offer->transform(), Vector2(0.0f, -125.0f),
                                "WATCH", page, "WatchToUnlockBtnClick");
    // This dismiss button runs "Close", unlike the gift box, where the same kind of button runs
    // "NoThanksBtnClick".
    Button* dismiss = NoThanks(offer->transform(), Vector2(0.0f, -210.0f), page, "Close");
    page->WatchTounlockPop = offer;
    page->NoThanksBtn = dismiss->gameObject();

    GameObject* success = F::Stretched("CongratulationsPop", panel);
    Title(success->transform(), "CONGRATULATIONS!");
    F::Label("Info", success->transform(), F::Center, Vector2(0.0f, -50.0f), Vector2(580.0f, 44.0f),
             "Unlocked. Enjoy the ride!", 30);
    Button* next =
        PopUpButton("ContinueBtn", success->transform(), Vector2(0.0f, -150.0f),
                    Vector2(260.0f, 76.0f), "CONTINUE", F::Green, page, "ContinueBtnClick");
    page->CongratulationsPop = success;
    auto* focus = object->GetComponent<FocusGroup>();
    // Both focus targets belong to the offer, the state that comes first.
    focus->first = watch;
    focus->back = dismiss;
    (void)next;
}

void RewardPopUpsBuilder::BuildWelcomeGift(GameObject* canvas, int welcomeGift) {
    GameObject* object =
        PopUpFrame(canvas, "WelcomeGiftPage", Vector2(640.0f, 440.0f), WelcomeGiftPage::PopUpRest);
    auto* page = object->AddComponent<WelcomeGiftPage>();
    Transform* panel = PanelOf(object);
    Title(panel, "WELCOME GIFT");
    page->PopUp = panel->gameObject();
    MenuUi::Picture("Coin", panel, F::Center, Vector2(0.0f, 55.0f), Vector2(120.0f),
                    MenuPictures::Coin())
        ->raycastTarget = false;
    // The amount is written into the text once, at build time: 500 gives "500 coins to start your
    // first ride!". It is display text only; nothing is credited here.
    page->Desc = F::Label("Desc", panel, F::Center, Vector2(0.0f, -50.0f), Vector2(600.0f, 80.0f),
                          std::to_string(welcomeGift) + " coins to start your first ride!", 32);
    // The operation begins with a small letter, unlike the others in these builders; the spelling
    // has to match the component's.
    Button* claim = PopUpButton("ClaimBtn", panel, Vector2(0.0f, -150.0f), Vector2(260.0f, 76.0f),
                                "CLAIM", F::Green, page, "claimBtnClick");
    // This page keeps the Button itself, where the coins pop-up keeps the button's game object in
    // a field of the same name.
    page->ClaimBtn = claim;
    // No back target is set: claiming is the one button this page has.
    object->GetComponent<FocusGroup>()->first = claim;
}

}  // namespace br
