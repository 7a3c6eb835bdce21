/*
 * Maps a pointer position to a value from 0 to 1 and shows it. Presses, drags and reflected
 * changes go through SetValue, which stores the value and calls Show to move the fill and handle.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace br {

void Slider::SetValue(float value) {
    // Tested first because std::clamp would let not-a-number through.
    value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    Show();
}

float Slider::ValueAt(Vector2 screenPoint) const {
    const auto* rect = GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    // Without a canvas or a width there is nothing to measure against, so the current value
    // stands.
    if (!canvas) return value_;
    const Rect area = rect->rect();
    if (area.size.x <= 0.0f) return value_;
    const float x = canvas->ScreenToCanvas(screenPoint).x;
    // With a left edge at 100 and a width of 200, x = 150 gives 0.25.
    return std::clamp((x - area.min.x) / area.size.x, 0.0f, 1.0f);
}

void Slider::Reflect(FieldVisitor& visitor) {
    visitor.Visit("fillRect", fillRect);
    visitor.Visit("handleRect", handleRect);
    float shown = value_;
    visitor.Visit("value", shown);
    if (shown != value_) SetValue(shown);
    visitor.Visit("interactable", interactable);
}

void Slider::Start() {
    Show();
}

void Slider::Update() {
    // Follows the pointer for as long as the press that began on it lasts.
    if (pressed() && IsInteractable()) SetValue(ValueAt(Vector2(Input::mousePosition())));
}

void Slider::OnPointerClick() {
    SetValue(ValueAt(Vector2(Input::mousePosition())));
}

void Slider::Show() {
    if (Image* fill = fillRect.Get()) fill->SetFillAmount(value_);
    if (RectTransform* handle = handleRect.Get()) {
        // Equal anchors put the handle at the value without stretching it; its own y offset is
        // kept.
        handle->anchorMin.x = value_;
        handle->anchorMax.x = value_;
        handle->pivot.x = 0.5f;
        handle->SetAnchoredPosition(Vector2(0.0f, handle->anchoredPosition().y));
    }
}

}  // namespace br
