#include "promo/InGameSample.h"

#include <string>

#include "ads/AdManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "promo/LevelCompleteSample.h"
#include "promo/LevelFailSample.h"

namespace br {

void InGameSample::Reflect(FieldVisitor& visitor) {
    visitor.Visit("LvlNo", LvlNo);
    visitor.Visit("LCBtn", LCBtn);
    visitor.Visit("LFBtn", LFBtn);
}

const OperationTable& InGameSample::Operations() const {
    static const OperationTable table = OperationTable::Of<InGameSample>({
        {"LCClick", &InGameSample::LCClick},
        {"LFClick", &InGameSample::LFClick},
        {"EnableResults", &InGameSample::EnableResults},
    });
    return table;
}

void InGameSample::Start() {
    SetResultsInteractable(false);
    if (Text* label = LvlNo.Get()) label->text = "Level" + std::to_string(CurrentLvl);
    if (AdManager* ads = AdManager::instance.Get())
        ads->RunActions(PageType::InGame, CurrentLvl, 0);
    // Invoke finds the method by this name, so it must match the entry in Operations.
    Invoke("EnableResults", ResultDelay);
}

void InGameSample::SetResultsInteractable(bool interactable) {
    for (const Ref<Button>& button : {LCBtn, LFBtn}) {
        if (Button* b = button.Get()) b->interactable = interactable;
    }
}

void InGameSample::EnableResults() {
    SetResultsInteractable(true);
}

// Does nothing when no level-complete page has recorded itself.
void InGameSample::LCClick() {
    if (LevelCompleteSample* page = LevelCompleteSample::instance.Get()) page->Open();
}

void InGameSample::LFClick() {
    if (LevelFailSample* page = LevelFailSample::instance.Get()) page->Open();
}

}  // namespace br
