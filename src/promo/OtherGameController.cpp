/*
 * Promotes one game per activation, using an index that is saved in the preferences and so carries
 * on across runs. ShowNextGame advances the index, then either grows the tile in with that game's
 * picture or deactivates the object. A press uses the same index to find the link, so
 * OtherGameIndex must keep naming the game on display.
 */
#include "promo/OtherGameController.h"

#include "ads/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/LinkLauncher.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "state/PrefKeys.h"

namespace br {

void OtherGameController::Reflect(FieldVisitor& visitor) {
    visitor.Visit("OtherGameImage", OtherGameImage);
    visitor.Visit("OtherGameIndex", OtherGameIndex);
}

const OperationTable& OtherGameController::Operations() const {
    static const OperationTable table = OperationTable::Of<OtherGameController>({
        {"MGBtnClick", &OtherGameController::MGBtnClick},
        {"ShowNextGame", &OtherGameController::ShowNextGame},
    });
    return table;
}

int OtherGameController::AdvanceRotation(int count) {
    const int last = PrefsStore::GetInt(PrefKeys::LastShownMGIndex, -1);
    // With a count of 3, saved values -1, 0 and 1 give 0, 1 and 2, and 2 wraps to 0. A saved 7 or
    // -4 also gives 0. A count of 0 gives 0 too, so callers must check the index against their own
    // list.
    const int next = last < -1 || last >= count - 1 ? 0 : last + 1;
    PrefsStore::SetInt(PrefKeys::LastShownMGIndex, next);
    return next;
}

void OtherGameController::OnEnable() {
    // The first activation comes before Start, which shows a game itself; without this test that
    // activation would use up two turns.
    if (started_) ShowNextGame();
}

void OtherGameController::Start() {
    started_ = true;
    ShowNextGame();
}

void OtherGameController::ShowNextGame() {
    const AdManager* ads = AdManager::instance.Get();
    if (ads && !ads->MgImgLinkList.empty() && !ads->MgImgList.empty()) {
        // The turn is spent even if this picture turns out to be empty; the tile then hides and
        // its next activation tries the following game.
        OtherGameIndex = AdvanceRotation(static_cast<int>(ads->MgImgList.size()));
        const Sprite& picture = ads->MgImgList[static_cast<std::size_t>(OtherGameIndex)];
        if (!picture.empty() && OtherGameImage) {
            OtherGameImage->sprite = picture;
            // Ends a growth left from an earlier activation, which would otherwise compete with
            // the new one over the scale.
            Tween::StopAll(gameObject());
            transform()->SetLocalScale(Vector3(0.0f, 0.0f, 1.0f));
            Tween::ScaleTo(gameObject(), Vector2(1.0f), GrowSeconds)
                .Delay(GrowDelay)
                .Ease(Ease::Spring);
            return;
        }
    }
    gameObject()->SetActive(false);
}

void OtherGameController::MGBtnClick() {
    const AdManager* ads = AdManager::instance.Get();
    // Links are a separate list from pictures, so an index valid for one is checked again for the
    // other.
    if (ads && OtherGameIndex >= 0 && OtherGameIndex < static_cast<int>(ads->MgLinkToList.size())) {
        LinkLauncher::Open(ads->MgLinkToList[static_cast<std::size_t>(OtherGameIndex)]);
    } else {
        Log::Errorf("--- more games: no link for game {}", OtherGameIndex);
    }
    gameObject()->SetActive(false);
}

}  // namespace br
