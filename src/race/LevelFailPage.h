#pragma once

#include "platform/core/Component.h"
#include "race/FailReason.h"

namespace br {

class Text;

// The level-fail page: nothing is saved or taken; leads back to the menu.
class LevelFailPage final : public Component {
    BR_COMPONENT(LevelFailPage)

public:
    static inline Ref<LevelFailPage> Obj;
    // The level's time has run out.
    static inline bool isTimeUP = false;

    // Shown while the next scene loads.
    Ref<GameObject> Loading;
    // The line that says why the level failed; hidden when no reason was given.
    Ref<Text> Reason_Txt;
    // Why the level failed, set by the page controller before it opens the page.
    FailReason reason = FailReason::None;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Awake() override;

    void Open();
    void Close();
    void Next();
    void Home();
    // Bound to the page's video button; does nothing yet.
    void WatchVideo() {}
};

}  // namespace br
