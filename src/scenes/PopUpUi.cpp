/*
 * Builds the shared frame and buttons of the pop-up pages. Frame makes a dimmed full-screen page
 * with a panel inside, PanelOf finds that panel again, and the title and buttons are then placed
 * on it. Each button gets its click listener before the operation on its page. The sound player is
 * looked up at the moment of the press, so these pages need none while they are being built.
 */
#include "scenes/PopUpUi.h"

#include "menu/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "scenes/UiFactory.h"

namespace br {
namespace {

using F = UiFactory;

// Has to run before the button's operation is added, or the click would come second. If no sound
// player exists when the button is pressed, the click is skipped and the later calls are still
// registered.
Button* Clicking(Button* button) {
    button->AddListener([] {
        if (SoundManager* sound = SoundManager::staticscript_soundMgr.Get()) sound->ButtonSound();
    });
    return button;
}

}  // namespace

// Only x and y of `rest` place the panel; z is not used. The focus group is left without a first
// element and a back binding, which the caller sets as its page needs.
GameObject* PopUpUi::Frame(GameObject* canvas, const std::string& name, Vector2 panelSize,
                           const Vector3& rest) {
    GameObject* page = F::Stretched(name, canvas->transform());
    auto* dim = page->AddComponent<Image>();
    dim->color = F::Dim;
    // PanelOf searches for this very name, so the two strings must change together.
    Image* panel =
        F::Panel("PopUp", page->transform(), F::Center, Vector2(rest.x, rest.y), panelSize, Panel);
    panel->raycastTarget = true;
    page->AddComponent<FocusGroup>();
    return page;
}

Transform* PopUpUi::PanelOf(GameObject* page) {
    return page->transform()->Find("PopUp");
}

void PopUpUi::Title(Transform* panel, const std::string& text) {
    F::Label("Title", panel, F::TopCenter, Vector2(0.0f, -20.0f), Vector2(560.0f, 64.0f), text, 48,
             TextAnchor::MiddleCenter, F::Gold);
}

// The position is an offset from the parent's centre, with y up. A null `target` leaves a button
// that only clicks.
Button* PopUpUi::TextButton(const std::string& name, Transform* parent, Vector2 position,
                            Vector2 size, const std::string& caption, Color color,
                            Component* target, const std::string& operation) {
    Button* button = Clicking(
        F::TextButton(name, parent, F::Center, position, size, caption, color, nullptr, {}));
    if (target) button->AddCall(target, operation);
    return button;
}

Button* PopUpUi::TextButton(const std::string& name, Transform* parent, Vector2 position,
                            Vector2 size, const std::string& caption, Color color,
                            Component* target, const std::string& operation, int argument) {
    // Every button of a group can name the same operation and differ only in `argument`, as the
    // stars of the rating page do.
    Button* button = Clicking(
        F::TextButton(name, parent, F::Center, position, size, caption, color, nullptr, {}));
    if (target) button->AddCall(target, operation, argument);
    return button;
}

// Does not become the page's back binding by itself. A caller that wants the back key to press it
// sets that on the focus group.
Button* PopUpUi::CloseCross(const std::string& name, Transform* panel, Component* target,
                            const std::string& operation) {
    Button* button = Clicking(F::TextButton(name, panel, F::TopRight, Vector2(-14.0f, -14.0f),
                                            Vector2(60.0f, 60.0f), "X", F::Red, nullptr, {}));
    if (target) button->AddCall(target, operation);
    return button;
}

}  // namespace br
