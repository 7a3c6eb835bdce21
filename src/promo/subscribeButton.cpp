/*
 * Lists SubscribeClick by name in a table that is built once, on first use.
 */
#include "promo/subscribeButton.h"

namespace br {

const OperationTable& subscribeButton::Operations() const {
    static const OperationTable table = OperationTable::Of<subscribeButton>({
        {"SubscribeClick", &subscribeButton::SubscribeClick},
    });
    return table;
}

}  // namespace br
