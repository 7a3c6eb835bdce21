/*
 * Limits an image's fill amount and works out the part of a rectangle that it covers.
 * SetFillAmount is the gate for changes, including those from Reflect and named operations, so
 * FilledRect can multiply by a value between 0 and 1.
 */
#include "platform/ui/Image.h"

#include <cmath>

namespace br {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : math::Clamp01(amount);
}

Rect Image::FilledRect(const Rect& full) const {
    Rect filled = full;
    if (fillMethod == FillMethod::Horizontal) {
        filled.size.x = full.size.x * fillAmount_;
        // Filling from the right moves the left edge: a rectangle from 100 to 300 at 0.25 is 50
        // wide and starts at 250.
        if (fillOrigin == Right) filled.min.x = full.max().x - filled.size.x;
    } else if (fillMethod == FillMethod::Vertical) {
        filled.size.y = full.size.y * fillAmount_;
        if (fillOrigin == Top) filled.min.y = full.max().y - filled.size.y;
    }
    return filled;
}

void Image::Reflect(FieldVisitor& visitor) {
    visitor.Visit("color", color);
    visitor.Visit("sprite", sprite.name);
    visitor.Visit("raycastTarget", raycastTarget);
    visitor.Visit("fillMethod", fillMethod);
    visitor.Visit("fillOrigin", fillOrigin);
    visitor.Visit("fillClockwise", fillClockwise);
    // The visitor works on a local copy, so an amount it changes is still clamped before it is
    // stored.
    float amount = fillAmount_;
    visitor.Visit("fillAmount", amount);
    SetFillAmount(amount);
}

const OperationTable& Image::Operations() const {
    static const OperationTable table =
        OperationTable::Of<Image>().Add("SetFillAmount", &Image::SetFillAmount);
    return table;
}

}  // namespace br
