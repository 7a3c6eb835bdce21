#pragma once

#include "platform/core/Component.h"

namespace br {

// The loading overlay the race shows while it loads another scene.
class LoadingPage final : public Component {
    BR_COMPONENT(LoadingPage)

public:
    static inline Ref<LoadingPage> Obj;

    const OperationTable& Operations() const override;
    void Awake() override;
    void Open();
    void Close();
};

}  // namespace br
