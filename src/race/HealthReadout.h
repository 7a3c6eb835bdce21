#pragma once

#include "platform/core/Component.h"

namespace br {

class Text;

// The bus's health as a number beside the health bar: what is left, from 100 down to 0.
class HealthReadout final : public Component {
    BR_COMPONENT(HealthReadout)

public:
    Ref<Text> HealthText;

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;

    // The number shown for a health value: whole, and never below 0.
    static int Shown(float health);
};

}  // namespace br
