#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace br {

// The root of an interface drawn over the screen. It works in canvas units: the reference
// resolution (1280 x 720) scaled to the window by blending the width and height ratios
// (matchWidthOrHeight 0 = follow the width, 1 = the height), so anchored layouts keep their
// shape on any window. Canvas units have their origin at the bottom left, y up.
//
// Draw order: canvases by sortingOrder (higher on top), ties in scene order; inside one
// canvas, parents before children and earlier siblings before later ones, so the last drawn
// is on top. A canvas nested in another is a root of its own with its own sort order.
class Canvas final : public Component {
    BR_COMPONENT(Canvas)

public:
    Canvas() { SetUpdatable(false); }

    Vector2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The whole canvas in canvas units.
    Vector2 size() const;
    Rect rect() const { return Rect{Vector2(0.0f), size()}; }
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvas) const;

    // Every active object of this canvas in draw order, with its rectangle in canvas units.
    // Objects without a RectTransform take their parent's rectangle.
    using DrawVisitor = std::function<void(GameObject& object, const Rect& rect)>;
    void ForEachInDrawOrder(const DrawVisitor& visit) const;

    // Active, enabled canvases from the bottom of the draw order to the top.
    static std::vector<Canvas*> ActiveInDrawOrder();

    void Reflect(FieldVisitor& visitor) override;
};

}  // namespace br
