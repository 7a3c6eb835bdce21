#pragma once

#include "platform/core/Component.h"

namespace br {

// The rating prompt: a page hidden from its creation until opened.
class RatePage final : public Component {
    BR_COMPONENT(RatePage)

public:
    static inline Ref<RatePage> instance;

    void Awake() override {
        instance = this;
        gameObject()->SetActive(false);
    }
    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
};

}  // namespace br
