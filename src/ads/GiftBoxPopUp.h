#pragma once

#include "platform/core/Component.h"

namespace br {

// The gift box offered after a level-complete advertisement on the configured levels: a page
// hidden from its creation until opened.
class GiftBoxPopUp final : public Component {
    BR_COMPONENT(GiftBoxPopUp)

public:
    static inline Ref<GiftBoxPopUp> instance;

    void Awake() override {
        instance = this;
        gameObject()->SetActive(false);
    }
    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
};

}  // namespace br
