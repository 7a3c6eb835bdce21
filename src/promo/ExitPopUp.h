#pragma once

#include "ads/AdManager.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace br {

// The exit confirmation that the back key brings up.
class ExitPopUp final : public Component {
    BR_COMPONENT(ExitPopUp)

public:
    static inline Ref<ExitPopUp> instance;

    // The picture element of the exit confirmation.
    Ref<Image> ExitAdImg;

    void Reflect(FieldVisitor& visitor) override { visitor.Visit("ExitAdImg", ExitAdImg); }
    void Awake() override { instance = this; }
    // Shows the exit picture the ad manager has just received.
    void SetMenuAdTexture() {
        if (ExitAdImg && AdManager::instance) ExitAdImg->sprite = AdManager::instance->ExitAdImg;
    }
};

}  // namespace br
