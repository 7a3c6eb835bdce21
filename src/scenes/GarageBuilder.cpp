/*
 * Lays out the garage page and wires it to its UpgradePage component. Build creates the page
 * object first, because the helpers need both its transform as parent and the component as the
 * target of their buttons. Each helper then stores the widgets the page will update, such as bars,
 * coin and price text, in the page's fields. Buttons name their operation as a string, so renaming
 * a method of UpgradePage means changing the matching string here.
 */
#include "scenes/GarageBuilder.h"

#include <array>
#include <string>

#include "menu/ScaleObj.h"
#include "menu/UpgradePage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MenuPictures.h"
#include "scenes/MenuUi.h"
#include "scenes/UiFactory.h"

namespace br {
namespace {

using F = UiFactory;

// What the four bars stand for, in the order of the page's bar table.
constexpr std::array<const char*, 4> BarCaptions = {"TOP SPEED", "ACCELERATION", "HANDLING",
                                                    "BRAKES"};
// Shared by the button and the price panel, so the panel covers the "PLAY" face exactly.
constexpr Vector2 ActionButton{330.0f, 92.0f};

// The four bars in two rows of two, under the top bar and above the bus.
void BuildBars(Transform* root, UpgradePage& page) {
    Image* card =
        F::Panel("Performance", root, F::TopCenter, Vector2(0.0f, -MenuUi::TopBarHeight - 8.0f),
                 Vector2(660.0f, 116.0f), MenuUi::Card);
    card->raycastTarget = false;
    for (std::size_t i = 0; i < BarCaptions.size(); ++i) {
        // Even indices go left and odd ones right, with the first two in the upper row. Bar 3 gets
        // the cell (340, -60), and its background lies 28 lower at (340, -88), just under the
        // 26-high caption.
        const Vector2 cell(i % 2 == 0 ? 20.0f : 340.0f, i < 2 ? -8.0f : -60.0f);
        F::Label(std::string("Caption_") + std::to_string(i), card->transform(), F::TopLeft, cell,
                 Vector2(300.0f, 26.0f), BarCaptions[i], 20, TextAnchor::MiddleLeft);
        Image* back = F::Panel("BarBack_" + std::to_string(i), card->transform(), F::TopLeft,
                               cell + Vector2(0.0f, -28.0f), Vector2(300.0f, 16.0f), F::Grey);
        back->raycastTarget = false;
        Image* bar = F::Panel("BusDetails_" + std::to_string(i), back->transform(),
                              Vector2(0.0f, 0.5f), Vector2(0.0f), Vector2(300.0f, 16.0f), F::Gold);
        // The bar keeps its full 300 width and is filled from the left, so a value is shown by
        // changing the fill and not the size.
        bar->fillMethod = Image::FillMethod::Horizontal;
        bar->fillOrigin = Image::Left;
        bar->raycastTarget = false;
        // The position in BusDetails is the bar's meaning: entry 0 is top speed and entry 3
        // brakes, so this order must match BarCaptions.
        page.BusDetails.emplace_back(bar);
    }
}

// The action button: "PLAY" of its own, covered by the price panel while the bus is locked.
void BuildActionButton(const MenuUi& ui, Transform* root, UpgradePage& page) {
    Button* action = ui.TextButton("SelectBus", root, F::BottomCenter, Vector2(0.0f, 34.0f),
                                   ActionButton, "PLAY", F::Green, &page, "SelectBus");
    Image* panel = F::Panel("PricePanel", action->transform(), F::Center, Vector2(0.0f),
                            ActionButton, F::Orange);
    // The panel lies over the button it belongs to. Were it a raycast target, it would take the
    // press meant for the button.
    panel->raycastTarget = false;
    Image* coin = MenuUi::Picture("CoinImg", panel->transform(), F::Center, Vector2(-78.0f, 0.0f),
                                  Vector2(60.0f), MenuPictures::Coin());
    coin->raycastTarget = false;
    coin->gameObject()->AddComponent<ScaleObj>()->_time = 0.8f;
    page.CoinImg = coin->gameObject();
    // Starts empty for the page to fill. As a child of the panel it disappears with the panel,
    // leaving the button's own "PLAY".
    page.PlayText = F::Label("PlayText", panel->transform(), F::Center, Vector2(50.0f, 0.0f),
                             Vector2(190.0f, 80.0f), "", 44, TextAnchor::MiddleLeft,
                             Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Makes the action button the first one focused. The group is used without a check, so the
    // button must already sit below an object that has a FocusGroup.
    action->gameObject()->GetComponentInParent<FocusGroup>()->first = action;
}

// One string serves as both the object's name and the operation called. The two arrows mirror each
// other, 250 to either side of the centre.
Button* BrowseArrow(const MenuUi& ui, Transform* root, UpgradePage& page, bool left) {
    const char* operation = left ? "PrevClick" : "NextClick";
    Button* arrow =
        ui.IconButton(operation, root, F::BottomCenter, Vector2(left ? -250.0f : 250.0f, 38.0f),
                      84.0f, MenuPictures::Chevron(left), F::Blue, &page, operation);
    arrow->gameObject()->AddComponent<ScaleObj>();
    return arrow;
}

}  // namespace

UpgradePage* GarageBuilder::Build(const MenuUi& ui, const std::vector<GameObject*>& buses,
                                  GameObject* loading) {
    GameObject* object = ui.Page("_upgradepage", false);
    auto* page = object->AddComponent<UpgradePage>();
    Transform* root = object->transform();
    ui.Title(root, "GARAGE");
    ui.BackButton(root, page, "OpenLevelselection");
    ui.CoinCounter(root);
    // The order is kept, so an index into AllBuses is the bus's garage number.
    for (GameObject* bus : buses) page->AllBuses.emplace_back(bus);
    page->LoadingPage = loading;

    BuildBars(root, *page);
    BuildActionButton(ui, root, *page);
    page->PrevBtn = BrowseArrow(ui, root, *page, true)->gameObject();
    page->NextBtn = BrowseArrow(ui, root, *page, false)->gameObject();
    page->Share =
        ui.TextButton("Share", root, F::BottomRight, Vector2(-20.0f, 40.0f), Vector2(250.0f, 70.0f),
                      "SHARE TO UNLOCK", F::Grey, page, "ShareToUnlock")
            ->gameObject();
    F::Label("DragHint", root, F::BottomLeft, Vector2(20.0f, 140.0f), Vector2(300.0f, 30.0f),
             "Drag to turn the bus", 22, TextAnchor::MiddleLeft, Color(0.75f, 0.8f, 0.9f, 1.0f));
    // Comes last, when the children and the page's references are all in place.
    MenuUi::WakeClosed(object);
    return page;
}

}  // namespace br
