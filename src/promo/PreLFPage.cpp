/*
 * Shows a notice that either just goes away or leads on to the level-fail page. It hides itself on
 * waking and records no static instance, so whoever opens it needs its own reference or the named
 * operation. Only Close continues to the fail page; the other buttons merely hide the notice.
 */
#include "promo/PreLFPage.h"

#include "ads/AdManager.h"
#include "ads/PopUpMotion.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "promo/LevelFailSample.h"

namespace br {

void PreLFPage::Reflect(FieldVisitor& visitor) {
    visitor.Visit("PopUp", PopUp);
    visitor.Visit("Desc", Desc);
    visitor.Visit("ContinueBtn", ContinueBtn);
    visitor.Visit("CloseBtn", CloseBtn);
}

const OperationTable& PreLFPage::Operations() const {
    static const OperationTable table = OperationTable::Of<PreLFPage>({
        {"Open", &PreLFPage::Open},
        {"ContinueBtnClick", &PreLFPage::ContinueBtnClick},
        {"WatchVideoBtnClick", &PreLFPage::WatchVideoBtnClick},
        {"Close", &PreLFPage::Close},
    });
    return table;
}

void PreLFPage::Awake() {
    gameObject()->SetActive(false);
}

void PreLFPage::Open() {
    if (AdManager* ads = AdManager::instance.Get()) ads->RunActions(PageType::PreLF, 1, 0);
    gameObject()->SetActive(true);
    if (Text* label = Desc.Get()) label->text = Notice;
    // Switched on at each opening, in case it was left inactive.
    if (GameObject* button = ContinueBtn.Get()) button->SetActive(true);
    PopUpMotion::DropIn(PopUp.Get(), PopUpRest);
    // After a wait of 0.5 s the button grows for another 0.5 s, reaching full size one second
    // after opening.
    PopUpMotion::Grow(CloseBtn.Get(), 0.5f, 0.5f);
}

void PreLFPage::Hide() {
    gameObject()->SetActive(false);
}

void PreLFPage::ContinueBtnClick() {
    Hide();
}

void PreLFPage::WatchVideoBtnClick() {
    Hide();
}

void PreLFPage::Close() {
    Hide();
    // The notice is already hidden here, so the two pages do not overlap; without a fail page
    // nothing follows.
    if (LevelFailSample* page = LevelFailSample::instance.Get()) page->Open();
}

}  // namespace br
