#pragma once

#include "platform/core/Component.h"

namespace br {

// The quit confirmation; quitting counts as failing the level.
class IngamQuitPage final : public Component {
    BR_COMPONENT(IngamQuitPage)

public:
    static inline Ref<IngamQuitPage> Obj;

    const OperationTable& Operations() const override;

    void Awake() override;

    void Open();
    void Close();
    void YesClick();
    void NoClick();
};

}  // namespace br
