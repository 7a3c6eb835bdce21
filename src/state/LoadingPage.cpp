/*
 * Publishes itself through Obj on waking; Open and Close then switch the whole object, called
 * directly or by name.
 */
#include "state/LoadingPage.h"

#include "platform/core/GameObject.h"

namespace br {

const OperationTable& LoadingPage::Operations() const {
    // Built on the first call and shared by every instance.
    static const OperationTable table = OperationTable::Of<LoadingPage>(
        {{"Open", &LoadingPage::Open}, {"Close", &LoadingPage::Close}});
    return table;
}

void LoadingPage::Awake() {
    Obj = this;
}

void LoadingPage::Open() {
    gameObject()->SetActive(true);
}

void LoadingPage::Close() {
    gameObject()->SetActive(false);
}

}  // namespace br
