/*
 * Makes the common parts of the menu pages on one canvas: the page itself with its top bar,
 * titles, buttons, pictures and the coin counter. Buttons are created without a target, then given
 * the click sound and only then the page's operation, so the calls are registered in that order. A
 * page comes first, since the back button looks for the focus group that Page puts on it. The
 * canvas and sound pointers are only held here, not owned.
 */
#include "scenes/MenuUi.h"

#include "menu/ScaleObj.h"
#include "menu/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextureFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/MenuPictures.h"
#include "scenes/UiFactory.h"
#include "state/HiddenAtStart.h"
#include "state/UpdateCoins.h"

namespace br {
namespace {

using F = UiFactory;

}  // namespace

// A clear page gets no image of its own, so nothing is painted behind its parts. Both kinds
// receive the focus group and the bar.
GameObject* MenuUi::Page(const std::string& name, bool opaque) const {
    GameObject* page = F::Stretched(name, canvas_);
    if (opaque) {
        auto* backdrop = page->AddComponent<Image>();
        backdrop->color = Backdrop;
        backdrop->raycastTarget = true;
    }
    // BackButton and the page builders fetch this group from the page object, so it has to be in
    // place before they run.
    page->AddComponent<FocusGroup>();
    // The top bar behind the title, the back button and the coins.
    Image* bar = F::Panel("TopBar", page->transform(), F::TopCenter, Vector2(0.0f),
                          Vector2(0.0f, TopBarHeight), TopBar);
    // Panel places an element around a single anchor, so the bar is re-anchored here to run along
    // the whole top edge. With the anchors spread from 0 to 1 in x, a width of 0 means exactly the
    // parent's width; with both at 1 in y, the height is the full 100 units. The position is reset
    // last because it is measured from the anchors and the pivot.
    auto* rect = bar->GetComponent<RectTransform>();
    rect->anchorMin = Vector2(0.0f, 1.0f);
    rect->anchorMax = Vector2(1.0f, 1.0f);
    rect->pivot = Vector2(0.5f, 1.0f);
    rect->sizeDelta = Vector2(0.0f, TopBarHeight);
    rect->SetAnchoredPosition(Vector2(0.0f));
    bar->raycastTarget = false;
    return page;
}

Text* MenuUi::Title(Transform* page, const std::string& text) const {
    return F::Label("Title", page, F::TopCenter, Vector2(0.0f, -12.0f), Vector2(560.0f, 76.0f),
                    text, 46, TextAnchor::MiddleCenter, F::Gold);
}

// Without a sound player the button simply stays silent. The operation is bound by its name as a
// string, so renaming the method means changing this text too.
void MenuUi::AddClick(Button& button) const {
    if (sound_) button.AddCall(sound_, "ButtonSound");
}

// The factory gets no target on purpose: the operation it would bind would come before the click
// sound. A null `target` leaves a button that only clicks.
Button* MenuUi::TextButton(const std::string& name, Transform* parent, Vector2 anchor,
                           Vector2 position, Vector2 size, const std::string& caption, Color color,
                           Component* target, const std::string& operation) const {
    Button* button =
        F::TextButton(name, parent, anchor, position, size, caption, color, nullptr, {});
    AddClick(*button);
    if (target) button->AddCall(target, operation);
    return button;
}

// The number is fixed when the button is built, which lets a row of buttons share one operation:
// on the profile page the fourth picture calls SelectPic with 3.
Button* MenuUi::TextButton(const std::string& name, Transform* parent, Vector2 anchor,
                           Vector2 position, Vector2 size, const std::string& caption, Color color,
                           Component* target, const std::string& operation, int argument) const {
    Button* button =
        F::TextButton(name, parent, anchor, position, size, caption, color, nullptr, {});
    AddClick(*button);
    if (target) button->AddCall(target, operation, argument);
    return button;
}

// Starts as a text button with an empty caption and swaps the face's texture for a disc, which
// `color` tints. The icon takes 60 percent of the size, so a 76 unit corner button holds a picture
// of 45.6 units.
Button* MenuUi::IconButton(const std::string& name, Transform* parent, Vector2 anchor,
                           Vector2 position, float size, std::shared_ptr<Texture> icon, Color color,
                           Component* target, const std::string& operation) const {
    Button* button =
        F::TextButton(name, parent, anchor, position, Vector2(size), "", color, nullptr, {});
    Image* face = button->GetComponent<Image>();
    face->sprite.texture = TextureFactory::Disc();
    Image* picture = Picture("Icon", button->transform(), F::Center, Vector2(0.0f),
                             Vector2(size * 0.6f), std::move(icon));
    // The icon lies over the disc and must not take the presses meant for the button.
    picture->raycastTarget = false;
    AddClick(*button);
    if (target) button->AddCall(target, operation);
    return button;
}

// The operation's name also becomes the name of the button object.
Button* MenuUi::BackButton(Transform* page, Component* target, const std::string& operation) const {
    Button* back = IconButton(operation, page, F::TopLeft, Vector2(14.0f, -12.0f), CornerButton,
                              MenuPictures::Chevron(true), F::Blue, target, operation);
    // `page` has to be the object that carries the focus group; for a child of it the button still
    // works, but no back binding is made. A second back button on the same page replaces the first
    // as the binding.
    if (auto* group = page->gameObject()->GetComponent<FocusGroup>()) group->back = back;
    return back;
}

// The widths fill the holder exactly: 8 of margin, 54 of coin, 156 of label and 12 of margin make
// 230. Widening one part means narrowing another or growing the holder.
void MenuUi::CoinCounter(Transform* page) const {
    Image* holder = F::Panel("CoinCounter", page, F::TopRight, Vector2(-14.0f, -16.0f),
                             Vector2(230.0f, 68.0f), Color(0.0f, 0.0f, 0.0f, 0.45f));
    holder->raycastTarget = false;
    Image* coin = Picture("CoinIcon", holder->transform(), Vector2(0.0f, 0.5f), Vector2(8.0f, 0.0f),
                          Vector2(54.0f), MenuPictures::Coin());
    coin->raycastTarget = false;
    coin->gameObject()->AddComponent<ScaleObj>()->_time = 0.8f;
    Text* label = F::Label("Coins", holder->transform(), Vector2(1.0f, 0.5f), Vector2(-12.0f, 0.0f),
                           Vector2(156.0f, 60.0f), "0", 34, TextAnchor::MiddleRight, F::Gold);
    // The label reads "0" until the component, which is given the text here, writes to it.
    label->gameObject()->AddComponent<UpdateCoins>()->Coinstext = label;
}

// `color` tints the texture: the default white keeps a painted picture's own colours, while a
// white picture takes on the colour passed.
Image* MenuUi::Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, std::shared_ptr<Texture> texture, Color color) {
    Image* image = F::Panel(name, parent, anchor, position, size, color);
    image->sprite.texture = std::move(texture);
    return image;
}

// The hiding is left to the component. Deactivating the page right here would keep it from waking.
void MenuUi::WakeClosed(GameObject* page) {
    page->AddComponent<HiddenAtStart>();
}

}  // namespace br
