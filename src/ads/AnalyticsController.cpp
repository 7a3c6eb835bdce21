/*
 * Turns page reports into progression events, named after the page or after the level; the service
 * is initialized in Start.
 */
#include "ads/AnalyticsController.h"

#include <string>

#include "platform/sdk/AnalyticsService.h"

namespace br {

const OperationTable& AnalyticsController::Operations() const {
    static const OperationTable table = [] {
        OperationTable t;
        t.Add("SetAnalyticsEvent", &AnalyticsController::SetAnalyticsEvent);
        return t;
    }();
    return table;
}

void AnalyticsController::Awake() {
    Instance = this;
}

void AnalyticsController::Start() {
    AnalyticsService::Initialize();
}

void AnalyticsController::SetAnalyticsEvent(PageType CurrentPage, int LvlNo, int /*score*/) {
    using Status = AnalyticsService::ProgressionStatus;
    const std::string level = "Level_" + std::to_string(LvlNo);
    switch (CurrentPage) {
        case PageType::Menu:
        case PageType::LvlSelection:
        case PageType::Upgrade:
        case PageType::PreLF:
            // PreLF belongs here because the level is not yet lost at that point; its Fail event
            // comes with LF.
            AnalyticsService::AddProgressionEvent(Status::Start, PageTypeName(CurrentPage));
            return;
        case PageType::InGame:
            // The Start event uses the same string as the Complete or Fail event that ends the
            // level: level 7 opened and won sends Start and then Complete, both for Level_7.
            AnalyticsService::AddProgressionEvent(Status::Start, level);
            return;
        case PageType::LC:
            AnalyticsService::AddProgressionEvent(Status::Complete, level);
            return;
        case PageType::LF:
            AnalyticsService::AddProgressionEvent(Status::Fail, level);
            return;
    }
}

}  // namespace br
