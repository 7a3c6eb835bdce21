#include "scenes/RewardPopUpsBuilder.h"

#include <string>

#include "ads/CoinsAddedPopUp.h"
#include "ads/GiftBoxPopUp.h"
#include "ads/WatchToUnlockPopUp.h"
#include "ads/WelcomeGiftPage.h"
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
#include "scenes/PopUpUi.h"
#include "scenes/UiFactory.h"

namespace br {
namespace {

using F = UiFactory;

constexpr Vector2 WideButton = PopUpUi::WideButton;

// A button that asks for a rewarded video, marked with the play sign.
Button* VideoButton(const std::string& name, Transform* parent, Vector2 position,
                    const std::string& caption, Component* target, const std::string& operation) {
    Button* button = PopUpUi::TextButton(name, parent, position, WideButton, caption, F::Orange,
                                         target, operation);
    MenuUi::Picture("Play", button->transform(), Vector2(0.0f, 0.5f), Vector2(18.0f, 0.0f),
                    Vector2(52.0f), PopUpPictures::Play())
        ->raycastTarget = false;
    // The caption centres in the room right of the sign.
    auto* label = button->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
    label->sizeDelta.x = -70.0f;
    label->SetAnchoredPosition(Vector2(35.0f, 0.0f));
    return button;
}

// A quiet text-only dismiss button; its first child is the label that fades in.
Button* NoThanks(Transform* parent, Vector2 position, Component* target,
                 const std::string& operation) {
    Button* button =
        PopUpUi::TextButton("NoThanksBtn", parent, position, Vector2(220.0f, 50.0f), "No Thanks",
                            Color(0.0f, 0.0f, 0.0f, 0.0f), target, operation);
    if (Text* label = button->transform()->GetChild(0)->gameObject()->GetComponent<Text>()) {
        label->fontSize = 28;
        label->color = PopUpUi::Soft;
    }
    return button;
}

}  // namespace

GameObject* RewardPopUpsBuilder::Build(int welcomeGift) {
    Engine::Get().BeginBuild();
    GameObject* canvas = F::Canvas("AdPopUps", SortingOrder);
    Engine::Get().DontDestroyOnLoad(*canvas);
    BuildCoinsAdded(canvas);
    BuildGiftBox(canvas);
    BuildWatchToUnlock(canvas);
    BuildWelcomeGift(canvas, welcomeGift);
    Engine::Get().EndBuild();
    return canvas;
}

void RewardPopUpsBuilder::BuildCoinsAdded(GameObject* canvas) {
    GameObject* object = PopUpUi::Frame(canvas, "CoinsAddedPopUp", Vector2(640.0f, 460.0f),
                                        CoinsAddedPopUp::PopUpRest);
    auto* page = object->AddComponent<CoinsAddedPopUp>();
    Transform* panel = PopUpUi::PanelOf(object);
    PopUpUi::Title(panel, "COINS ADDED");
    page->PopUp = panel->gameObject();
    page->Desc = F::Label("Desc", panel, F::Center, Vector2(0.0f, 110.0f), Vector2(580.0f, 50.0f),
                          "Thank you for Watching!", 32);
    MenuUi::Picture("Coin", panel, F::Center, Vector2(-120.0f, 25.0f), Vector2(84.0f),
                    MenuPictures::Coin())
        ->raycastTarget = false;
    page->RewardDesc = F::Label("RewardDesc", panel, F::Center, Vector2(50.0f, 25.0f),
                                Vector2(240.0f, 90.0f), "0", 72, TextAnchor::MiddleLeft, F::Gold);
    Button* doubled = VideoButton("Claim2XBtn", panel, Vector2(0.0f, -85.0f), "CLAIM 2X", page,
                                  "Claim2XBtnClick");
    page->Claim2XBtn = doubled->gameObject();
    Button* claim =
        PopUpUi::TextButton("ClaimBtn", panel, Vector2(0.0f, -175.0f), Vector2(240.0f, 70.0f),
                            "CLAIM", F::Green, page, "ClaimBtnClick");
    page->ClaimBtn = claim->gameObject();
    auto* focus = object->GetComponent<FocusGroup>();
    focus->first = doubled;
    focus->back = claim;
}

void RewardPopUpsBuilder::BuildGiftBox(GameObject* canvas) {
    GameObject* object =
        PopUpUi::Frame(canvas, "GiftBoxPopUp", Vector2(620.0f, 480.0f), GiftBoxPopUp::PopUpRest);
    auto* page = object->AddComponent<GiftBoxPopUp>();
    Transform* panel = PopUpUi::PanelOf(object);
    PopUpUi::Title(panel, "A GIFT FOR YOU");
    page->PopUp = panel->gameObject();
    MenuUi::Picture("Gift", panel, F::Center, Vector2(0.0f, 70.0f), Vector2(150.0f),
                    PopUpPictures::Gift())
        ->raycastTarget = false;
    F::Label("Info", panel, F::Center, Vector2(0.0f, -30.0f), Vector2(580.0f, 44.0f),
             "Watch a video to open your gift", 30);
    Button* open = VideoButton("ContinueBtn", panel, Vector2(0.0f, -110.0f), "OPEN GIFT", page,
                               "ContinueBtnClick");
    page->ContinueBtn = open->gameObject();
    Button* dismiss = NoThanks(panel, Vector2(0.0f, -195.0f), page, "NoThanksBtnClick");
    page->NoThanksBtn = dismiss->gameObject();
    auto* focus = object->GetComponent<FocusGroup>();
    focus->first = open;
    focus->back = dismiss;
}

void RewardPopUpsBuilder::BuildWatchToUnlock(GameObject* canvas) {
    GameObject* object = PopUpUi::Frame(canvas, "WatchToUnlockPopUp", Vector2(640.0f, 500.0f),
                                        WatchToUnlockPopUp::PopUpRest);
    auto* page = object->AddComponent<WatchToUnlockPopUp>();
    Transform* panel = PopUpUi::PanelOf(object);
    page->PopUp = panel->gameObject();
    // The picture of the item on offer; none is offered in this game, so one stands ready.
    Image* gun = MenuUi::Picture("Gun_0", panel, F::Center, Vector2(0.0f, 60.0f), Vector2(170.0f),
                                 MenuPictures::BusSide(), F::Gold);
    gun->raycastTarget = false;
    page->AllGuns.emplace_back(gun->gameObject());

    GameObject* offer = F::Stretched("WatchTounlockPop", panel);
    PopUpUi::Title(offer->transform(), "UNLOCK FOR FREE");
    F::Label("Info", offer->transform(), F::Center, Vector2(0.0f, -50.0f), Vector2(580.0f, 44.0f),
             "Watch a video to unlock it", 30);
    Button* watch = VideoButton("WatchToUnlockBtn", offer->transform(), Vector2(0.0f, -125.0f),
                                "WATCH", page, "WatchToUnlockBtnClick");
    Button* dismiss = NoThanks(offer->transform(), Vector2(0.0f, -210.0f), page, "Close");
    page->WatchTounlockPop = offer;
    page->NoThanksBtn = dismiss->gameObject();

    GameObject* success = F::Stretched("CongratulationsPop", panel);
    PopUpUi::Title(success->transform(), "CONGRATULATIONS!");
    F::Label("Info", success->transform(), F::Center, Vector2(0.0f, -50.0f), Vector2(580.0f, 44.0f),
             "Unlocked. Enjoy the ride!", 30);
    Button* next =
        PopUpUi::TextButton("ContinueBtn", success->transform(), Vector2(0.0f, -150.0f),
                            Vector2(260.0f, 76.0f), "CONTINUE", F::Green, page, "ContinueBtnClick");
    page->CongratulationsPop = success;
    auto* focus = object->GetComponent<FocusGroup>();
    focus->first = watch;
    focus->back = dismiss;
    (void)next;
}

void RewardPopUpsBuilder::BuildWelcomeGift(GameObject* canvas, int welcomeGift) {
    GameObject* object = PopUpUi::Frame(canvas, "WelcomeGiftPage", Vector2(640.0f, 440.0f),
                                        WelcomeGiftPage::PopUpRest);
    auto* page = object->AddComponent<WelcomeGiftPage>();
    Transform* panel = PopUpUi::PanelOf(object);
    PopUpUi::Title(panel, "WELCOME GIFT");
    page->PopUp = panel->gameObject();
    MenuUi::Picture("Coin", panel, F::Center, Vector2(0.0f, 55.0f), Vector2(120.0f),
                    MenuPictures::Coin())
        ->raycastTarget = false;
    page->Desc = F::Label("Desc", panel, F::Center, Vector2(0.0f, -50.0f), Vector2(600.0f, 80.0f),
                          std::to_string(welcomeGift) + " coins to start your first ride!", 32);
    Button* claim =
        PopUpUi::TextButton("ClaimBtn", panel, Vector2(0.0f, -150.0f), Vector2(260.0f, 76.0f),
                            "CLAIM", F::Green, page, "claimBtnClick");
    page->ClaimBtn = claim;
    object->GetComponent<FocusGroup>()->first = claim;
}

}  // namespace br
