/*
 * Runs one pop-up with two views, and Open picks between them by IsShowUnlockedPop. A video
 * watched to its end sets that flag and calls Open again, so the same object moves from offer to
 * success. Open also schedules two later steps by name, the item picture and the label fade.
 */
#include "ads/WatchToUnlockPopUp.h"

#include "ads/AdManager.h"
#include "ads/PopUpMotion.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefsStore.h"
#include "state/PrefKeys.h"

namespace br {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void WatchToUnlockPopUp::Reflect(FieldVisitor& visitor) {
    visitor.Visit("PopUp", PopUp);
    visitor.Visit("NoThanksBtn", NoThanksBtn);
    visitor.Visit("WatchTounlockPop", WatchTounlockPop);
    visitor.Visit("CongratulationsPop", CongratulationsPop);
    visitor.Visit("IsShowUnlockedPop", IsShowUnlockedPop);
    visitor.Visit("AllGuns", AllGuns);
    visitor.Visit("SelectedGunIndex", SelectedGunIndex);
}

const OperationTable& WatchToUnlockPopUp::Operations() const {
    static const OperationTable table = [] {
        OperationTable t = OperationTable::Of<WatchToUnlockPopUp>({
            {"Open", &WatchToUnlockPopUp::Open},
            {"Close", &WatchToUnlockPopUp::Close},
            {"WatchToUnlockBtnClick", &WatchToUnlockPopUp::WatchToUnlockBtnClick},
            {"ContinueBtnClick", &WatchToUnlockPopUp::ContinueBtnClick},
            {"ShowGun", &WatchToUnlockPopUp::ShowGun},
            {"FadeIn", &WatchToUnlockPopUp::FadeIn},
        });
        t.Add("GetLockedGunIndex", &WatchToUnlockPopUp::GetLockedGunIndex);
        return t;
    }();
    return table;
}

void WatchToUnlockPopUp::Open() {
    // Reopening within the delays would otherwise leave the earlier timers pending beside the new
    // ones.
    CancelInvoke("ShowGun");
    CancelInvoke("FadeIn");
    gameObject()->SetActive(true);
    Show(WatchTounlockPop, false);
    Show(CongratulationsPop, false);
    for (const Ref<GameObject>& gun : AllGuns) Show(gun, false);
    if (IsShowUnlockedPop) {
        PrefsStore::SetInt(PrefKeys::UpgradeSingleItemWatch, 1);
        Show(CongratulationsPop, true);
    } else {
        Show(WatchTounlockPop, true);
        PopUpMotion::Grow(NoThanksBtn.Get(), 0.5f, 0.5f);
    }
    // The delay equals the 0.4 s drop, so the picture appears as the panel arrives.
    Invoke("ShowGun", ShowGunDelay);
    PopUpMotion::DropIn(PopUp.Get(), PopUpRest);
    // Hidden now because the fade begins only at 2 s; the label is opaque at about 4 s.
    PopUpMotion::HideLabel(PopUpMotion::FirstChildLabel(NoThanksBtn.Get()));
    Invoke("FadeIn", PopUpMotion::LabelFadeDelay);
}

int WatchToUnlockPopUp::GetLockedGunIndex() {
    SelectedGunIndex = 0;
    return SelectedGunIndex;
}

void WatchToUnlockPopUp::ShowGun() {
    // The range is tested before the cast, since a negative index would become a huge unsigned
    // one. With an empty AllGuns nothing is shown.
    if (SelectedGunIndex >= 0 && SelectedGunIndex < static_cast<int>(AllGuns.size())) {
        Show(AllGuns[static_cast<std::size_t>(SelectedGunIndex)], true);
    }
}

void WatchToUnlockPopUp::FadeIn() {
    PopUpMotion::FadeLabelIn(PopUpMotion::FirstChildLabel(NoThanksBtn.Get()));
}

void WatchToUnlockPopUp::WatchToUnlockBtnClick() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads || !gameObject()->activeSelf()) return;
    // The answer can come after the pop-up is gone, so the callback keeps a Ref and tests it
    // instead of using a bare this.
    ads->ShowRewardVideoWithCallback([self = Ref<WatchToUnlockPopUp>(this)](bool rewarded) {
        if (!rewarded || !self) return;
        // The same open pop-up switches to the success view.
        self->IsShowUnlockedPop = true;
        self->Open();
    });
}

void WatchToUnlockPopUp::ContinueBtnClick() {
    Close();
}

}  // namespace br
