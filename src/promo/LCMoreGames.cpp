/*
 * Fills the tiles from the ad manager's picture list and, at each opening, shows the single tile
 * whose turn it is. The turn comes from OtherGameController::AdvanceRotation, which saves it in
 * the preferences, so both displays move the same sequence on. A tile's position doubles as the
 * index into the manager's picture and link lists, so the three must keep the same order.
 */
#include "promo/LCMoreGames.h"

#include "ads/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/sdk/LinkLauncher.h"
#include "platform/ui/Image.h"
#include "promo/OtherGameController.h"

namespace br {
namespace {

Image* PictureOf(const Ref<GameObject>& tile) {
    GameObject* object = tile.Get();
    return object ? object->GetComponent<Image>() : nullptr;
}

}  // namespace

void LCMoreGames::Reflect(FieldVisitor& visitor) {
    visitor.Visit("MGList", MGList);
    visitor.Visit("IsCreatedMGList", IsCreatedMGList);
    visitor.Visit("MgListCount", MgListCount);
}

const OperationTable& LCMoreGames::Operations() const {
    static const OperationTable table = [] {
        OperationTable t = OperationTable::Of<LCMoreGames>({
            {"Open", &LCMoreGames::Open},
            {"Close", &LCMoreGames::Close},
        });
        // These two take an int, so they are added apart from the argumentless entries above.
        t.Add("CreateMGList", &LCMoreGames::CreateMGList);
        t.Add("MGBtnClick", &LCMoreGames::MGBtnClick);
        return t;
    }();
    return table;
}

// The count sets only the length of the rotation. Filling stops at the shorter of the two lists:
// with 5 pictures and 3 tiles, tiles 0 to 2 are filled.
void LCMoreGames::CreateMGList(int count) {
    MgListCount = count;
    IsCreatedMGList = true;
    const AdManager* ads = AdManager::instance.Get();
    if (!ads) return;
    for (std::size_t i = 0; i < ads->MgImgList.size() && i < MGList.size(); ++i) {
        if (Image* picture = PictureOf(MGList[i])) picture->sprite = ads->MgImgList[i];
    }
}

void LCMoreGames::Open() {
    const AdManager* ads = AdManager::instance.Get();
    if (!ads || ads->MgImgList.empty()) return;
    gameObject()->SetActive(true);
    for (const Ref<GameObject>& tile : MGList) {
        if (GameObject* object = tile.Get()) object->SetActive(false);
    }
    // Leaves before the rotation moves, so a panel without tiles uses up no game's turn.
    if (MGList.empty()) return;
    // The new index is saved at once, so a game that cannot be shown still spends its turn. With a
    // count of 5 and 3 tiles, index 3 hides the panel and the next opening tries 4.
    const int index = OtherGameController::AdvanceRotation(MgListCount);
    // A tile without its picture (not filled yet, or fewer tiles than games) is never shown
    // as an empty frame: the panel hides instead.
    Image* picture = index < static_cast<int>(MGList.size())
                         ? PictureOf(MGList[static_cast<std::size_t>(index)])
                         : nullptr;
    if (!picture || picture->sprite.empty()) {
        Close();
        return;
    }
    picture->gameObject()->SetActive(true);
}

void LCMoreGames::Close() {
    gameObject()->SetActive(false);
}

void LCMoreGames::MGBtnClick(int index) {
    const AdManager* ads = AdManager::instance.Get();
    if (ads && index >= 0 && index < static_cast<int>(ads->MgLinkToList.size())) {
        LinkLauncher::Open(ads->MgLinkToList[static_cast<std::size_t>(index)]);
    } else {
        Log::Errorf("--- more games: no link for game {}", index);
    }
    Close();
}

}  // namespace br
