#pragma once

#include "platform/core/Component.h"

namespace br {

class Button;
class Text;

// The ad test flow's gameplay: reports the race start, and after 3 s lets the player end the
// level either way.
class InGameSample final : public Component {
    BR_COMPONENT(InGameSample)

public:
    static constexpr float ResultDelay = 3.0f;

    // "Level" and the level number.
    Ref<Text> LvlNo;
    Ref<Button> LCBtn;
    Ref<Button> LFBtn;
    // The test flow's level number.
    static inline int CurrentLvl = 1;

    InGameSample() { SetUpdatable(false); }

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void Start() override;

    void LCClick();
    void LFClick();
    // Both result buttons become interactive.
    void EnableResults();

private:
    void SetResultsInteractable(bool interactable);
};

}  // namespace br
