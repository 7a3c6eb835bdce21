#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace br {

class Canvas;

// The rectangle of an interface element, laid out against its parent's rectangle.
// Anchors are fractions of the parent rectangle; when they differ, the element stretches
// with its parent and sizeDelta is added to the stretched size. The pivot (a fraction of the
// element's own rectangle) is the point placed at anchoredPosition, measured in canvas units
// from the anchors' reference point.
//
// The object's Transform carries the position: its localPosition x and y ARE the anchored
// position, so a tween that moves the Transform moves the element, and the layout still
// follows the window. The Transform's local scale scales the rectangle about the pivot.
// Rotation is left to drawing; the rectangle stays axis-aligned.
class RectTransform final : public Component {
    BR_COMPONENT(RectTransform)

public:
    RectTransform() { SetUpdatable(false); }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Anchors on the parent's corners and no extra size: the element fills its parent.
    void Stretch();

    // The element's rectangle in canvas units (of the canvas above it).
    Rect rect() const;
    // The canvas this element belongs to; null when none is above it.
    Canvas* canvas() const;

    // A laid-out rectangle with the scale accumulated down to it.
    struct Frame {
        Rect rect;
        Vector2 scale{1.0f, 1.0f};
    };
    // Lays this element out in its parent's frame.
    Frame LayOut(const Frame& parent) const;
    // The frame of any object: its canvas's rectangle for a canvas, its own layout for an
    // element, otherwise its parent's frame.
    static Frame FrameOf(const GameObject& object);

    void Reflect(FieldVisitor& visitor) override;
};

}  // namespace br
