#pragma once

#include "platform/core/Component.h"

namespace br {

// The garage's watch-to-unlock offer: a page hidden from its creation until opened.
class WatchToUnlockPopUp final : public Component {
    BR_COMPONENT(WatchToUnlockPopUp)

public:
    static inline Ref<WatchToUnlockPopUp> instance;

    // Index into the offerable items of the item on offer.
    int SelectedGunIndex = 0;

    void Awake() override {
        instance = this;
        gameObject()->SetActive(false);
    }
    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
    // Chooses the item to offer and returns its index, 0 meaning none. No item of this game
    // is offered, so the offer never opens.
    int GetLockedGunIndex() {
        SelectedGunIndex = 0;
        return SelectedGunIndex;
    }
};

}  // namespace br
