#pragma once

#include "platform/core/Component.h"

namespace br {

// Scrolls the texture of one of its renderer's materials, for the arrow panels beside the
// road. The texture must wrap for the scroll to look endless.
class ArrowPanelAnimation final : public Component {
    BR_COMPONENT(ArrowPanelAnimation)

public:
    // Kept for the scenes; the scroll always runs.
    bool StartAnimation = true;
    // Texture offset units per second.
    float AnimationSpeed = 1.0f;
    // Horizontal scroll towards negative offsets.
    bool ToLeft = false;
    // Vertical scroll towards negative offsets.
    bool backward = false;
    // Scrolls vertically when true, horizontally when false.
    bool front = false;
    // The offset applied this frame.
    float offset = 0.0f;
    // Which of the renderer's materials scrolls.
    int indexValue = 0;

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;
};

}  // namespace br
