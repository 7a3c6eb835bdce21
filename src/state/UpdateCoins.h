#pragma once

#include "platform/core/Component.h"

namespace br {

class Text;

// A label that shows the coin balance, refreshed every frame.
class UpdateCoins final : public Component {
    BR_COMPONENT(UpdateCoins)

public:
    // The counter that became active most recently for the first time.
    static inline Ref<UpdateCoins> Obj;

    // The label to write into; when unset, the object's own label is used if it has one.
    Ref<Text> Coinstext;

    void Reflect(FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Show();
};

}  // namespace br
