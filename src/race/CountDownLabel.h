#pragma once

#include "platform/core/Component.h"

namespace br {

class Text;

// Shows the whole seconds left of a count-down, from `seconds` down to 1, restarting each
// time its object is shown.
class CountDownLabel final : public Component {
    BR_COMPONENT(CountDownLabel)

public:
    Ref<Text> label;
    float seconds = 5.0f;

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override;
    void Update() override;

private:
    void Show();

    float shownAt_ = 0.0f;
};

}  // namespace br
