/*
 * Delays, fades in and dismisses a full-screen picture taken from the ad manager. Open only
 * schedules showMenuAd by name; that call activates the object and starts the animations. The
 * picture is copied from the manager at waking and again at each SetMenuAdTexture call, so it may
 * arrive before or after the page.
 */
#include "promo/MenuAdPage.h"

#include "ads/AdManager.h"
#include "ads/PopUpMotion.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/LinkLauncher.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace br {

void MenuAdPage::Reflect(FieldVisitor& visitor) {
    visitor.Visit("MenuAdImg", MenuAdImg);
    visitor.Visit("CloseBtn", CloseBtn);
}

const OperationTable& MenuAdPage::Operations() const {
    static const OperationTable table = OperationTable::Of<MenuAdPage>({
        {"Open", &MenuAdPage::Open},
        {"Close", &MenuAdPage::Close},
        {"showMenuAd", &MenuAdPage::showMenuAd},
        {"SetMenuAdTexture", &MenuAdPage::SetMenuAdTexture},
        {"MenuAdClick", &MenuAdPage::MenuAdClick},
    });
    return table;
}

void MenuAdPage::Awake() {
    PopUpPage::Awake();
    SetMenuAdTexture();
}

void MenuAdPage::Open() {
    const AdManager* ads = AdManager::instance.Get();
    // Without a manager the delay falls back to one second.
    Invoke("showMenuAd", ads ? ads->menuAdDelay : 1.0f);
}

void MenuAdPage::showMenuAd() {
    gameObject()->SetActive(true);
    if (Image* picture = MenuAdImg.Get()) {
        const Ref<Image> target(picture);
        // Cleared before the fade so that the picture does not flash at full opacity before the
        // first step. The fade holds a Ref because the image can vanish while it runs.
        picture->color.a = 0.0f;
        Tween::Value(picture->gameObject(), 0.0f, 1.0f, FadeSeconds,
                     [target](float a) {
                         if (target) target->color.a = a;
                     })
            .Ease(Ease::Linear)
            .RealTime();
    }
    // Full size comes at 2.9 s (2.5 + 0.4), well after the fade ends at 1 s.
    PopUpMotion::Grow(CloseBtn.Get(), CloseDelay, CloseGrowSeconds);
}

void MenuAdPage::Close() {
    gameObject()->SetActive(false);
}

void MenuAdPage::SetMenuAdTexture() {
    if (MenuAdImg && AdManager::instance) MenuAdImg->sprite = AdManager::instance->menuAdImg;
}

void MenuAdPage::MenuAdClick() {
    if (const AdManager* ads = AdManager::instance.Get()) LinkLauncher::Open(ads->MenuAdLinkTo);
    // Runs with or without a manager, so a press dismisses the page in either case.
    Close();
}

}  // namespace br
