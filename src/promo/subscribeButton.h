#pragma once

#include "platform/core/Component.h"

namespace br {

// A subscribe button whose press does nothing.
class subscribeButton final : public Component {
    BR_COMPONENT(subscribeButton)

public:
    subscribeButton() { SetUpdatable(false); }

    const OperationTable& Operations() const override;

    void SubscribeClick() {}
};

}  // namespace br
