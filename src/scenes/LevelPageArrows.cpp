/*
 * Compares the positions of the two nested strips each frame and switches the arrows to match. It
 * only reads the page, so the arrows follow however the strips were moved.
 */
#include "scenes/LevelPageArrows.h"

#include "menu/LevelSelectionPage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace br {

void LevelPageArrows::Reflect(FieldVisitor& v) {
    v.Visit("page", page);
    v.Visit("previous", previous);
    v.Visit("next", next);
}

void LevelPageArrows::LateUpdate() {
    const LevelSelectionPage* levels = page.Get();
    const GameObject* slider = levels ? levels->AllLevels.Get() : nullptr;
    const GameObject* strip = levels ? levels->LevelsParent.Get() : nullptr;
    if (!slider || !strip) return;
    // With slider stops at 0 and -1190 this is -595, so the arrows swap in mid-slide.
    const float halfway =
        0.5f * (LevelSelectionPage::NextLevelsX + LevelSelectionPage::PreviusLevelX);
    const bool onSecond = slider->transform()->localPosition().x < halfway;
    // The margin of 1 absorbs rounding when the strip rests on the third page.
    const bool pageFollows =
        strip->transform()->localPosition().x > LevelSelectionPage::ThirdPageX + 1.0f;
    if (GameObject* arrow = previous.Get()) arrow->SetActive(onSecond);
    if (GameObject* arrow = next.Get()) arrow->SetActive(!onSecond && pageFollows);
}

}  // namespace br
