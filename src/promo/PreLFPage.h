#pragma once

#include "platform/core/Component.h"

namespace br {

class Text;

// The ad test flow's crash notice, shown before the level-fail page; no page opens it, the
// driver does. It reports the page, offers to continue and grows its close button in after
// 0.5 s; closing leads to the level-fail page.
class PreLFPage final : public Component {
    BR_COMPONENT(PreLFPage)

public:
    static inline const Vector3 PopUpRest{0.0f, 0.0f, 0.0f};
    static constexpr const char* Notice = "Click To Continue To Resume.";

    // The panel that drops in.
    Ref<GameObject> PopUp;
    // The notice text.
    Ref<Text> Desc;
    Ref<GameObject> ContinueBtn;
    Ref<GameObject> CloseBtn;

    PreLFPage() { SetUpdatable(false); }

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void Awake() override;

    void Open();
    void ContinueBtnClick();
    void WatchVideoBtnClick();
    // Hides the notice and opens the level-fail page.
    void Close();

private:
    void Hide();
};

}  // namespace br
