#pragma once

#include <vector>

#include "ads/PopUpPage.h"

namespace br {

// The garage's watch-to-unlock offer: a rewarded video for an item, then a success view.
class WatchToUnlockPopUp final : public PopUpPage<WatchToUnlockPopUp> {
    BR_COMPONENT(WatchToUnlockPopUp)

public:
    static inline const Vector3 PopUpRest{0.0f, 0.0f, 0.0f};
    static constexpr float ShowGunDelay = 0.4f;

    Ref<GameObject> PopUp;
    // Dismisses; its first child's label fades in.
    Ref<GameObject> NoThanksBtn;
    // The offer view and the success view.
    Ref<GameObject> WatchTounlockPop;
    Ref<GameObject> CongratulationsPop;
    // The next opening shows the success view; set once a video was watched to its end.
    bool IsShowUnlockedPop = false;
    // One picture per offerable item.
    std::vector<Ref<GameObject>> AllGuns;
    int SelectedGunIndex = 0;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Open();
    // Chooses the item to offer and returns its index, 0 meaning none. No item of this game
    // is offered, so the manager's check never opens the offer.
    int GetLockedGunIndex();
    void WatchToUnlockBtnClick();
    void ContinueBtnClick();
    // Shows the picture of the item on offer.
    void ShowGun();
    // The dismiss label fades in over 2 s.
    void FadeIn();
};

}  // namespace br
