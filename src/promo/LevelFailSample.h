#pragma once

#include "platform/core/Component.h"

namespace br {

// The ad test flow's level-fail page, hidden until opened: reports the page.
class LevelFailSample final : public Component {
    BR_COMPONENT(LevelFailSample)

public:
    static inline Ref<LevelFailSample> instance;
    static inline const Vector3 PopUpRest{0.0f, 0.0f, 0.0f};

    // The panel that drops in.
    Ref<GameObject> PopUp;

    LevelFailSample() { SetUpdatable(false); }

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void Awake() override;

    void Open();
    void RetryBtnClick();
    // Back to the test flow's menu.
    void Close();
};

}  // namespace br
