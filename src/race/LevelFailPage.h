#pragma once

#include "platform/core/Component.h"

namespace br {

// The level-fail page: nothing is saved or taken; leads back to the menu.
class LevelFailPage final : public Component {
    BR_COMPONENT(LevelFailPage)

public:
    static inline Ref<LevelFailPage> Obj;
    // The level's time has run out.
    static inline bool isTimeUP = false;

    // Shown while the next scene loads.
    Ref<GameObject> Loading;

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
