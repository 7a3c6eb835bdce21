#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Sprite.h"

namespace br {

// A picture or plain colour filling its element's rectangle, optionally only partly filled
// (progress bars, count-down rings). As a raycast target it catches pointer presses, so an
// image covering the screen keeps presses from the buttons beneath it, even when fully
// transparent.
class Image final : public Component {
    BR_COMPONENT(Image)

public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    Image() { SetUpdatable(false); }

    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Sprite sprite;
    bool raycastTarget = true;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    // Radial fills: clockwise from the origin.
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; not-a-number counts as 0.
    void SetFillAmount(float amount);

    // The filled part of the element's rectangle for horizontal and vertical fills; the
    // whole rectangle for the other methods (a radial fill is cut by the renderer).
    Rect FilledRect(const Rect& full) const;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace br
