#pragma once

#include "platform/core/Component.h"

namespace br {

// The one-time welcome gift over the start-up screen: a page hidden from its creation until
// opened.
class WelcomeGiftPage final : public Component {
    BR_COMPONENT(WelcomeGiftPage)

public:
    static inline Ref<WelcomeGiftPage> instance;

    void Awake() override {
        instance = this;
        gameObject()->SetActive(false);
    }
    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
    bool IsShowing() const { return gameObject()->activeSelf(); }
};

}  // namespace br
