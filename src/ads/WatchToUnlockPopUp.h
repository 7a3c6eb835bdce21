#pragma once

#include "ads/PopUpPage.h"

namespace br {

// The garage's watch-to-unlock offer.
class WatchToUnlockPopUp final : public PopUpPage<WatchToUnlockPopUp> {
    BR_COMPONENT(WatchToUnlockPopUp)

public:
    // Index into the offerable items of the item on offer.
    int SelectedGunIndex = 0;

    // Chooses the item to offer and returns its index, 0 meaning none. No item of this game
    // is offered, so the offer never opens.
    int GetLockedGunIndex() {
        SelectedGunIndex = 0;
        return SelectedGunIndex;
    }
};

}  // namespace br
