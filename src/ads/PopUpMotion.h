#pragma once

#include "platform/core/Math.h"

namespace br {

class GameObject;
class Text;

// The animations the reward pop-ups share, on game time like their timed steps.
class PopUpMotion {
public:
    static constexpr float DropHeight = 1000.0f;
    static constexpr float DropSeconds = 0.4f;
    static constexpr float LabelFadeSeconds = 2.0f;
    static constexpr float LabelFadeDelay = 2.0f;

    // Puts the panel at its rest position, then drops it in from local height 1000 in 0.4 s
    // with spring easing.
    static void DropIn(GameObject* panel, const Vector3& rest);
    // Stops the object's animations, sets its scale to zero and grows it to full size in
    // `seconds` after `delay`, with spring easing.
    static void Grow(GameObject* object, float delay, float seconds);
    // The text label on the first child of a button; null when there is none.
    static Text* FirstChildLabel(GameObject* button);
    // Makes the label fully transparent at once.
    static void HideLabel(Text* label);
    // Fades the label to fully opaque over 2 s.
    static void FadeLabelIn(Text* label);

    PopUpMotion() = delete;
};

}  // namespace br
