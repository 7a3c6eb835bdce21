#pragma once

#include "ads/AdManager.h"
#include "ads/PopUpPage.h"
#include "platform/ui/Image.h"

namespace br {

// The full-screen menu advertisement, opened once per run at most.
class MenuAdPage final : public PopUpPage<MenuAdPage> {
    BR_COMPONENT(MenuAdPage)

public:
    // The picture element that shows the advertisement.
    Ref<Image> MenuAdImg;

    void Reflect(FieldVisitor& visitor) override { visitor.Visit("MenuAdImg", MenuAdImg); }
    // Shows the menu-ad picture the ad manager has just received.
    void SetMenuAdTexture() {
        if (MenuAdImg && AdManager::instance) MenuAdImg->sprite = AdManager::instance->menuAdImg;
    }
};

}  // namespace br
