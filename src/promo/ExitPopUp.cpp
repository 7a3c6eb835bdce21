/*
 * Turns the back key on the active menu into an exit confirmation that opens and closes. Update
 * polls the key, BackKeyIsOurs decides whether the press belongs here, and isNativeExtiOpened
 * tells whether to close or open. Yes quits through WebViewController; No only closes the view.
 */
#include "promo/ExitPopUp.h"

#include "ads/AdManager.h"
#include "ads/PopUpMotion.h"
#include "menu/Menu.h"
#include "platform/core/GameObject.h"
#include "platform/input/MenuKeys.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "promo/WebViewController.h"

namespace br {

void ExitPopUp::Reflect(FieldVisitor& visitor) {
    visitor.Visit("ExitInNoNet", ExitInNoNet);
    visitor.Visit("PopUp", PopUp);
    visitor.Visit("YesBtn", YesBtn);
    visitor.Visit("NoBtn", NoBtn);
    visitor.Visit("isNativeExtiOpened", isNativeExtiOpened);
    visitor.Visit("ExitAdImg", ExitAdImg);
}

const OperationTable& ExitPopUp::Operations() const {
    static const OperationTable table = OperationTable::Of<ExitPopUp>({
        {"SetMenuAdTexture", &ExitPopUp::SetMenuAdTexture},
        {"YesClick", &ExitPopUp::YesClick},
        {"NoClick", &ExitPopUp::NoClick},
        {"OpenConfirmation", &ExitPopUp::OpenConfirmation},
        {"CloseConfirmation", &ExitPopUp::CloseConfirmation},
    });
    return table;
}

void ExitPopUp::Awake() {
    instance = this;
    if (GameObject* view = ExitInNoNet.Get()) view->SetActive(false);
    SetMenuAdTexture();
}

// The press counts only if the key is not yet taken, the menu is active, and the top focus group
// is absent, the menu's own or the confirmation's. Accepting the confirmation's group lets a
// second press close it.
bool ExitPopUp::BackKeyIsOurs() const {
    if (FocusNavigator::BackTaken()) return false;
    const Menu* menu = Menu::Obj.Get();
    if (!menu || !menu->gameObject()->activeInHierarchy()) return false;
    const FocusGroup* top = FocusGroup::Top();
    if (!top) return true;
    if (top == menu->GetComponent<FocusGroup>()) return true;
    const GameObject* view = ExitInNoNet.Get();
    return view && top->gameObject() == view;
}

void ExitPopUp::Update() {
    if (!MenuKeys::BackDown() || !BackKeyIsOurs()) return;
    AdManager* ads = AdManager::instance.Get();
    const WebViewController* native = WebViewController::instance.Get();
    const bool online = ads && ads->isWifi_OR_Data_Availble();
    const bool nativeView = native && (native->showWebView || native->showExitView);
    // Online or with a native view up, a non-empty ExitAdLinkTo keeps a closed confirmation
    // closed; otherwise the link is ignored and the confirmation opens. An open one closes either
    // way.
    if (online || nativeView) {
        if (isNativeExtiOpened) {
            CloseConfirmation();
        } else if (ads && !ads->ExitAdLinkTo.empty()) {
            // The native side handles the key.
        } else {
            OpenConfirmation();
        }
        return;
    }
    if (isNativeExtiOpened) {
        CloseConfirmation();
    } else {
        OpenConfirmation();
    }
}

void ExitPopUp::OpenConfirmation() {
    if (GameObject* view = ExitInNoNet.Get()) view->SetActive(true);
    PopUpMotion::DropIn(PopUp.Get(), PopUpRest);
    PopUpMotion::Grow(YesBtn.Get(), 0.4f, 0.5f);
    PopUpMotion::Grow(NoBtn.Get(), 0.5f, 0.5f);
    // Set even when ExitInNoNet is missing, so the next accepted back press still takes the
    // closing path.
    isNativeExtiOpened = true;
}

void ExitPopUp::CloseConfirmation() {
    if (GameObject* view = ExitInNoNet.Get()) view->SetActive(false);
    isNativeExtiOpened = false;
}

void ExitPopUp::SetMenuAdTexture() {
    Image* picture = ExitAdImg.Get();
    if (!picture) return;
    const AdManager* ads = AdManager::instance.Get();
    // Without an ad manager the sprite becomes empty, which hides the picture's object; a later
    // call that finds a picture activates it again.
    picture->sprite = ads ? ads->ExitAdImg : Sprite{};
    // No empty frame while no picture has arrived.
    picture->gameObject()->SetActive(!picture->sprite.empty());
}

void ExitPopUp::YesClick() {
    WebViewController::QuitApplication();
}

void ExitPopUp::NoClick() {
    CloseConfirmation();
}

}  // namespace br
