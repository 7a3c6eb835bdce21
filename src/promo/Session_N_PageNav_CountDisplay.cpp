/*
 * Writes one of two stored counters into the Text on the same object, once, after a delay. Start
 * hands ShowCount to Invoke by the same name the operation table lists, so the two strings must
 * stay equal.
 */
#include "promo/Session_N_PageNav_CountDisplay.h"

#include <string>

#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace br {

void Session_N_PageNav_CountDisplay::Reflect(FieldVisitor& visitor) {
    visitor.Visit("isSessionNavteCount", isSessionNavteCount);
    visitor.Visit("pageType", pageType);
}

const OperationTable& Session_N_PageNav_CountDisplay::Operations() const {
    static const OperationTable table = OperationTable::Of<Session_N_PageNav_CountDisplay>({
        {"ShowCount", &Session_N_PageNav_CountDisplay::ShowCount},
    });
    return table;
}

void Session_N_PageNav_CountDisplay::Start() {
    Invoke("ShowCount", ShowDelay);
}

// A missing session count reads as 1 and a missing upgrade count as 0. With isSessionNavteCount
// cleared and a page other than Upgrade, the label keeps the text it had.
void Session_N_PageNav_CountDisplay::ShowCount() {
    Text* label = GetComponent<Text>();
    if (!label) return;
    if (isSessionNavteCount) {
        label->text =
            "SessionCount=" + std::to_string(PrefsStore::GetInt(PrefKeys::SessionCount, 1));
    } else if (pageType == PageType::Upgrade) {
        // The only page whose visits the game counts.
        label->text = "PageNavigationCount=" +
                      std::to_string(PrefsStore::GetInt(PrefKeys::UpgradePageSessionCount, 0));
    }
}

}  // namespace br
