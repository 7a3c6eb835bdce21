/*
 * Assembles the two multiplayer pages in code: each builder makes a page object, attaches its
 * controller component, hangs labels, pictures and buttons below it, and stores in the
 * controller's fields the parts it has to update later. Buttons reach their controller through an
 * operation name given as a string, so those names have to match what the controller answers to.
 * Value labels are created empty and belong to the controller from then on. Both builders call
 * MenuUi::WakeClosed last, when the tree and the fields are complete, and return the controller.
 */
#include "scenes/LobbyBuilder.h"

#include <memory>
#include <string>

#include "menu/MultiPlayerPage.h"
#include "menu/SelectMultiLevel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animation.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "scenes/MenuPictures.h"
#include "scenes/MenuUi.h"
#include "scenes/UiFactory.h"

namespace br {
namespace {

using F = UiFactory;

// The three cards stand 340 apart, so a width of 300 leaves a gap of 40 between neighbours.
constexpr Vector2 FeeCard{300.0f, 330.0f};
// Centred at -320 and 320, two cards of width 360 leave 280 between them, room for the 200 wide
// "VS".
constexpr Vector2 PlayerCard{360.0f, 420.0f};
// Shared by the player's picture, the opponent window and each picture on the strip, so both
// portraits match and one strip picture fills the window exactly.
constexpr float PortraitSize = 180.0f;
constexpr Color Muted{0.72f, 0.78f, 0.88f, 1.0f};

// Ten opponents, one or two words each.
const std::vector<std::string> OpponentNames = {
    "Rosa Diaz",   "Marco", "Aiko Tanaka", "Big Joe",   "Lena Berg",
    "Omar Haddad", "Priya", "Tom Baker",   "Nia Okoye", "Viktor",
};

// The operation string serves twice, as the card's object name and as the call made on the page.
// The button's own caption stays empty because the card gets its own labels for mode, fee and
// prize.
void FeeButton(const MenuUi& ui, Transform* root, SelectMultiLevel& page, const char* operation,
               const char* mode, int fee, Color color, float x) {
    Button* card = ui.TextButton(operation, root, F::Center, Vector2(x, -20.0f), FeeCard, "", color,
                                 &page, operation);
    Transform* face = card->transform();
    F::Label("Mode", face, F::TopCenter, Vector2(0.0f, -20.0f), Vector2(280.0f, 56.0f), mode, 42);
    F::Label("FeeCaption", face, F::Center, Vector2(0.0f, 46.0f), Vector2(260.0f, 34.0f),
             "ENTRY FEE", 24, TextAnchor::MiddleCenter, Color(1.0f, 1.0f, 1.0f, 0.85f));
    Image* coin = MenuUi::Picture("Coin", face, F::Center, Vector2(-66.0f, -4.0f), Vector2(54.0f),
                                  MenuPictures::Coin());
    // The coin lies on top of the card, so it is taken out of pointer hits and a tap on it still
    // counts for the button below.
    coin->raycastTarget = false;
    F::Label("Fee", face, F::Center, Vector2(30.0f, -4.0f), Vector2(150.0f, 60.0f),
             std::to_string(fee), 46, TextAnchor::MiddleLeft, F::Gold);
    // The prize is derived from the fee and not passed in: a fee of 500 would read "WIN 1000".
    F::Label("Prize", face, F::BottomCenter, Vector2(0.0f, 26.0f), Vector2(260.0f, 40.0f),
             "WIN " + std::to_string(2 * fee), 30);
}

// A caption over its value, both centred in a card.
Text* Field(Transform* card, const char* name, const char* caption, float y) {
    // The value starts 28 below the caption, which is the caption's height, so the two touch. With
    // the value's height of 44 a field takes 72, which is why the callers place the second field
    // at -334 after the first at -262.
    F::Label(std::string(name) + "Caption", card, F::TopCenter, Vector2(0.0f, y),
             Vector2(320.0f, 28.0f), caption, 22, TextAnchor::MiddleCenter, Muted);
    return F::Label(name, card, F::TopCenter, Vector2(0.0f, y - 28.0f), Vector2(320.0f, 44.0f), "",
                    34, TextAnchor::MiddleCenter, F::Gold);
}

// The opponent's pictures on a strip behind a window; its clip runs them up and down.
GameObject* OpponentStrip(Transform* card) {
    // The window stays put and clips, while the strip inside it moves. Picture k hangs k spacings
    // below the first, so raising the strip by k spacings brings picture k into the window.
    GameObject* window =
        F::Element("AiPicFrame", card, F::TopCenter, Vector2(0.0f, -24.0f), Vector2(PortraitSize));
    window->AddComponent<RectMask>();
    GameObject* strip = F::Element("AllAiPics", window->transform(), F::Center, Vector2(0.0f),
                                   Vector2(PortraitSize));
    const auto& faces = MenuPictures::Opponents();
    for (std::size_t k = 0; k < faces.size(); ++k) {
        Image* face =
            MenuUi::Picture("AiPic_" + std::to_string(k), strip->transform(), F::Center,
                            Vector2(0.0f, -MultiPlayerPage::PictureSpacing * static_cast<float>(k)),
                            Vector2(PortraitSize), faces[k]);
        face->raycastTarget = false;
    }
    // The strip's highest position, where the last picture fills the window: five pictures need
    // four spacings. The count comes from the page and the pictures from MenuPictures, so the two
    // have to agree or the travel would end short of the last face or beyond it.
    const float end = MultiPlayerPage::PictureSpacing *
                      static_cast<float>(MultiPlayerPage::OpponentPictureCount - 1);
    // Running back and forth avoids a jump from the last face to the first. The clip length and
    // the time of the last key are both 0.6 and have to change together.
    auto clip = std::make_shared<AnimationClip>("Shuffle", 0.6f, AnimationClip::WrapMode::PingPong);
    clip->AddCurve("", AnimationClip::Property::LocalPositionY, {{0.0f, 0.0f}, {0.6f, end}});
    strip->AddComponent<Animation>()->AddClip(clip);
    // The strip is returned and not the window, since the strip carries the Animation.
    return strip;
}

}  // namespace

// The fees on the cards are read from the component just added, so they show its initial amounts.
// The labels are not kept, so nothing here would refresh them after a later change.
SelectMultiLevel* LobbyBuilder::BuildModes(const MenuUi& ui) {
    GameObject* object = ui.Page("_selectmultilevel", true);
    auto* page = object->AddComponent<SelectMultiLevel>();
    Transform* root = object->transform();
    ui.Title(root, "MULTIPLAYER");
    ui.BackButton(root, page, "Back");
    ui.CoinCounter(root);
    F::Label("Info", root, F::Center, Vector2(0.0f, 200.0f), Vector2(900.0f, 40.0f),
             "Pay a fee, beat the opponent bus and win twice the stake.", 24,
             TextAnchor::MiddleCenter, Muted);
    FeeButton(ui, root, *page, "BronzeMode", "BRONZE", page->BronzeAmount, MenuUi::Bronze, -340.0f);
    FeeButton(ui, root, *page, "SilverMode", "SILVER", page->SilverAmount, MenuUi::Silver, 0.0f);
    FeeButton(ui, root, *page, "GoldMode", "GOLD", page->GoldAmount, F::Orange, 340.0f);
    MenuUi::WakeClosed(object);
    return page;
}

// The loading overlay is only linked to the page here, not built, so it has to exist before this
// call.
MultiPlayerPage* LobbyBuilder::BuildMatching(const MenuUi& ui, GameObject* loading) {
    GameObject* object = ui.Page("_multiplayerpage", true);
    auto* page = object->AddComponent<MultiPlayerPage>();
    Transform* root = object->transform();
    ui.Title(root, "FINDING OPPONENT");
    page->LoadingPage = loading;
    page->AiNames = OpponentNames;
    const auto& faces = MenuPictures::Profiles();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // The sprite's name carries its index in the profile list, so position and name identify
        // the same picture.
        page->AllPics.push_back(Sprite{"Profile_" + std::to_string(i), faces[i]});
    }

    Image* you =
        F::Panel("PlayerCard", root, F::Center, Vector2(-320.0f, 10.0f), PlayerCard, MenuUi::Card);
    you->raycastTarget = false;
    // Starts without a texture, because the chosen profile picture is not known while the page is
    // being built.
    page->PlayerPic = MenuUi::Picture("PlayerPic", you->transform(), F::TopCenter,
                                      Vector2(0.0f, -24.0f), Vector2(PortraitSize), nullptr);
    page->PlayerName = F::Label("PlayerName", you->transform(), F::TopCenter,
                                Vector2(0.0f, -212.0f), Vector2(340.0f, 46.0f), "", 34);
    page->PlayerRank = Field(you->transform(), "PlayerRank", "RANK", -262.0f);
    page->PlayerAmount = Field(you->transform(), "PlayerAmount", "STAKE", -334.0f);

    F::Label("Versus", root, F::Center, Vector2(0.0f, 40.0f), Vector2(200.0f, 110.0f), "VS", 90,
             TextAnchor::MiddleCenter, F::Red);

    Image* them =
        F::Panel("AiCard", root, F::Center, Vector2(320.0f, 10.0f), PlayerCard, MenuUi::Card);
    them->raycastTarget = false;
    // The opponent's card repeats the player's layout, with the moving strip in place of the
    // single picture.
    page->AllAiPics = OpponentStrip(them->transform());
    page->AiName = F::Label("AiName", them->transform(), F::TopCenter, Vector2(0.0f, -212.0f),
                            Vector2(340.0f, 46.0f), "", 34);
    page->AiRank = Field(them->transform(), "AiRank", "RANK", -262.0f);
    page->AiAmount = Field(them->transform(), "AiAmount", "STAKE", -334.0f);

    Image* prize = F::Panel("Prize", root, F::BottomCenter, Vector2(0.0f, 24.0f),
                            Vector2(420.0f, 84.0f), MenuUi::Card);
    prize->raycastTarget = false;
    // Caption and amount hang on opposite edges of the 420 wide panel, each inset by 20. They
    // cover 20 to 180 and 240 to 400, which leaves the middle free for the coin at 184 to 236.
    F::Label("PrizeCaption", prize->transform(), Vector2(0.0f, 0.5f), Vector2(20.0f, 0.0f),
             Vector2(160.0f, 60.0f), "PRIZE", 32, TextAnchor::MiddleLeft, Muted);
    Image* coin = MenuUi::Picture("Coin", prize->transform(), F::Center, Vector2(0.0f),
                                  Vector2(52.0f), MenuPictures::Coin());
    coin->raycastTarget = false;
    page->TotalBetAmount =
        F::Label("TotalBetAmount", prize->transform(), Vector2(1.0f, 0.5f), Vector2(-20.0f, 0.0f),
                 Vector2(160.0f, 64.0f), "", 44, TextAnchor::MiddleRight, F::Gold);
    // The page keeps the button's object and not the Button component, so it can act on the
    // control as a whole.
    page->LetsRaceBtn =
        ui.TextButton("LetsRaceBtn", root, F::BottomRight, Vector2(-20.0f, 30.0f),
                      Vector2(240.0f, 80.0f), "LET'S RACE", F::Green, page, "StartRace")
            ->gameObject();
    MenuUi::WakeClosed(object);
    return page;
}

}  // namespace br
