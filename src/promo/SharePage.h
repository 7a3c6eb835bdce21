#pragma once

#include "platform/core/Component.h"

namespace br {

// The sharing prompt: a page hidden from its creation until opened.
class SharePage final : public Component {
    BR_COMPONENT(SharePage)

public:
    static inline Ref<SharePage> instance;

    void Awake() override {
        instance = this;
        gameObject()->SetActive(false);
    }
    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
};

}  // namespace br
