#pragma once

#include "ads/AdManager.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace br {

// The full-screen menu advertisement: a page hidden from its creation until opened, once per
// run at most.
class MenuAdPage final : public Component {
    BR_COMPONENT(MenuAdPage)

public:
    static inline Ref<MenuAdPage> instance;

    // The picture element that shows the advertisement.
    Ref<Image> MenuAdImg;

    void Reflect(FieldVisitor& visitor) override { visitor.Visit("MenuAdImg", MenuAdImg); }
    void Awake() override {
        instance = this;
        gameObject()->SetActive(false);
    }
    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
    // Shows the menu-ad picture the ad manager has just received.
    void SetMenuAdTexture() {
        if (MenuAdImg && AdManager::instance) MenuAdImg->sprite = AdManager::instance->menuAdImg;
    }
};

}  // namespace br
