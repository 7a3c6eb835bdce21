#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Selectable.h"

namespace br {

class Image;
class RectTransform;

// A horizontal slider for a value from 0 to 1: a finger (or the mouse) on it sets the value
// from where it is across the slider, and keeps setting it while it drags. It shows the value
// by the fill of its fill image and the place of its handle along the slider.
class Slider final : public Selectable {
    BR_COMPONENT(Slider)

public:
    // Filled from the left up to the value.
    Ref<Image> fillRect;
    // Anchored across the slider at the value.
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    // Clamped to 0..1; not-a-number counts as 0.
    void SetValue(float value);
    // The value for a screen point: how far across the slider it lies.
    float ValueAt(Vector2 screenPoint) const;

    void Reflect(FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;
    void OnPointerClick() override;

private:
    void Show();

    float value_ = 1.0f;
};

}  // namespace br
