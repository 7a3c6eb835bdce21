/*
 * Builds the rating page, the share page and the more-games card on one canvas that outlives scene
 * changes. The two pages use the common pop-up frame and follow the same steps: frame, page
 * component, panel contents, then focus. The card is a plain panel without a frame. Parts that
 * should not show at first are deactivated here, and the page components receive them through
 * their fields so that they can be shown later.
 */
#include "scenes/PromoPagesBuilder.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promo/LCMoreGames.h"
#include "promo/RatePage.h"
#include "promo/SharePage.h"
#include "scenes/MenuUi.h"
#include "scenes/PopUpUi.h"
#include "scenes/PromoPictures.h"
#include "scenes/UiFactory.h"

namespace br {
namespace {

using F = UiFactory;

constexpr Color UnlitStar{0.32f, 0.36f, 0.46f, 1.0f};
constexpr int StarCount = 5;
constexpr float StarSize = 84.0f;
// Measured from centre to centre, so 12 units stay free between stars. The row is 4 * 96 + 84 =
// 468 wide and fits the 660 wide panel.
constexpr float StarGap = 96.0f;

}  // namespace

GameObject* PromoPagesBuilder::Build() {
    // The canvas and all its parts are made between this call and EndBuild, with no return in
    // between, so the two stay paired. A new part belongs before EndBuild.
    Engine::Get().BeginBuild();
    GameObject* canvas = F::Canvas("PromoPages", SortingOrder);
    // Applies to the canvas object, and its children stay with it, so the pages need no call of
    // their own.
    Engine::Get().DontDestroyOnLoad(*canvas);
    BuildRatePage(canvas);
    BuildSharePage(canvas);
    BuildMoreGames(canvas);
    Engine::Get().EndBuild();
    return canvas;
}

void PromoPagesBuilder::BuildRatePage(GameObject* canvas) {
    // The panel is placed at the position the page class itself names as its rest, so both work
    // from one value.
    GameObject* object =
        PopUpUi::Frame(canvas, "RatePage", Vector2(660.0f, 440.0f), RatePage::PopUpRest);
    auto* page = object->AddComponent<RatePage>();
    Transform* panel = PopUpUi::PanelOf(object);
    PopUpUi::Title(panel, "RATE US");
    page->PopUp = panel->gameObject();
    page->Desc = F::Label("Desc", panel, F::Center, Vector2(0.0f, 100.0f), Vector2(600.0f, 50.0f),
                          "Do you like Bus Race? Rate us!", 30);
    // Star buttons from the first: an unlit star, with its lit picture above it.
    Button* firstStar = nullptr;
    for (int star = 1; star <= StarCount; ++star) {
        // The 3 is the middle of five stars: star 1 lies at -192, star 3 at 0 and star 5 at 192. A
        // different StarCount needs a different middle, or the row moves off centre.
        const float x = (static_cast<float>(star) - 3.0f) * StarGap;
        Button* button =
            PopUpUi::TextButton("StarClick_" + std::to_string(star), panel, Vector2(x, 10.0f),
                                Vector2(StarSize), "", UnlitStar, page, "StarClick", star);
        button->GetComponent<Image>()->sprite.texture = PromoPictures::Star();
        // The lit star is the button's child and the same size, so it hides the unlit one
        // completely when active. FillStars counts from 0 while StarClick receives 1 to 5, so star
        // 1 belongs to entry 0.
        Image* lit = MenuUi::Picture("FillStar", button->transform(), F::Center, Vector2(0.0f),
                                     Vector2(StarSize), PromoPictures::Star(), F::Gold);
        // Otherwise the lit picture would take the press instead of the star button under it.
        lit->raycastTarget = false;
        page->FillStars.emplace_back(lit->gameObject());
        if (!firstStar) firstStar = button;
    }
    // This button and the thank-you button share one spot and size, so only one of them should be
    // active at a time.
    Button* rate =
        PopUpUi::TextButton("RateBtn", panel, Vector2(0.0f, -120.0f), Vector2(300.0f, 76.0f),
                            "RATE NOW", F::Green, page, "RateClick");
    Button* thanks =
        PopUpUi::TextButton("ThankYouBtn", panel, Vector2(0.0f, -120.0f), Vector2(300.0f, 76.0f),
                            "THANK YOU", F::Blue, page, "ThankYouClick");
    // Nothing to confirm until a star is chosen.
    rate->gameObject()->SetActive(false);
    thanks->gameObject()->SetActive(false);
    page->RateBtn = rate->gameObject();
    page->ThankYouBtn = thanks->gameObject();
    Button* close = PopUpUi::CloseCross("Close", panel, page, "Close");
    // Focus begins on the first star, and the back binding presses the cross, so leaving that way
    // also plays the click and runs Close.
    auto* focus = object->GetComponent<FocusGroup>();
    focus->first = firstStar;
    focus->back = close;
}

void PromoPagesBuilder::BuildSharePage(GameObject* canvas) {
    GameObject* object =
        PopUpUi::Frame(canvas, "SharePage", Vector2(640.0f, 400.0f), SharePage::PopUpRest);
    auto* page = object->AddComponent<SharePage>();
    Transform* panel = PopUpUi::PanelOf(object);
    PopUpUi::Title(panel, "SHARE");
    page->PopUp = panel->gameObject();
    // The icon is decoration, so it is kept from catching presses straight on the returned image.
    MenuUi::Picture("Icon", panel, F::Center, Vector2(0.0f, 65.0f), Vector2(90.0f),
                    PromoPictures::Share(), F::Gold)
        ->raycastTarget = false;
    page->Desc = F::Label("Desc", panel, F::Center, Vector2(0.0f, -20.0f), Vector2(600.0f, 50.0f),
                          "Share Bus Race with your friends!", 28);
    Button* share =
        PopUpUi::TextButton("ShareClick", panel, Vector2(0.0f, -110.0f), Vector2(300.0f, 76.0f),
                            "SHARE", F::Green, page, "ShareClick");
    // Grows in last, 2.5 s after the prompt: no back binding, which would reach it earlier.
    page->CloseBtn = PopUpUi::CloseCross("CloseBtn", panel, page, "Close")->gameObject();
    // Only the first element is set; `back` stays as the frame left it.
    object->GetComponent<FocusGroup>()->first = share;
}

// Sits directly on the canvas without a frame, so it adds no dim layer and no focus group of its
// own. As the last child built, it is drawn above the two pages.
void PromoPagesBuilder::BuildMoreGames(GameObject* canvas) {
    // A card beside the level-complete page's box, clear of it down to 800 x 600.
    Image* card = F::Panel("LCMoreGames", canvas->transform(), Vector2(1.0f, 0.5f),
                           Vector2(-12.0f, 0.0f), Vector2(170.0f, 230.0f), PopUpUi::Panel);
    auto* panel = card->gameObject()->AddComponent<LCMoreGames>();
    F::Label("Title", card->transform(), F::TopCenter, Vector2(0.0f, -8.0f), Vector2(166.0f, 40.0f),
             "MORE GAMES", 19, TextAnchor::MiddleCenter, F::Gold);
    // All tiles lie on the same spot, so they are alternatives for one place and not a row. Their
    // order in MGList matches the number each passes to MGBtnClick.
    for (int i = 0; i < MoreGamesTiles; ++i) {
        Button* tile = PopUpUi::TextButton("MGBtnClick_" + std::to_string(i), card->transform(),
                                           Vector2(0.0f, -18.0f), Vector2(150.0f), "",
                                           Color(1.0f, 1.0f, 1.0f, 1.0f), panel, "MGBtnClick", i);
        // Until a tile is activated the card shows only its title.
        tile->gameObject()->SetActive(false);
        panel->MGList.emplace_back(tile->gameObject());
    }
}

}  // namespace br
