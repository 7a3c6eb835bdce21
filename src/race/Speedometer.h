#pragma once

#include "platform/core/Component.h"

namespace br {

class Image;
class Text;

// The player's speed in km/h in a corner of the HUD: the number, and a dial ring that fills
// clockwise with the speed.
class Speedometer final : public Component {
    BR_COMPONENT(Speedometer)

public:
    Ref<Text> SpeedText;
    // A radial fill; full at dialSpeed.
    Ref<Image> Dial;
    float dialSpeed = 200.0f;

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;

    // Shows a speed in km/h (either direction).
    void Show(float kmh);
};

}  // namespace br
