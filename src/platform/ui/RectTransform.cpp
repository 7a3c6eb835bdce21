/*
 * Works out element rectangles on demand: FrameOf climbs to the nearest canvas, then each level on
 * the way back is laid out by LayOut in the frame its parent returned. No result is kept here, so
 * a change to anchors, sizes or a Transform shows in the next query, at the cost of one climb per
 * query.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiReflect.h"

namespace br {

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(transform()->localPosition());
}

// Keeps the Transform's z, which the layout itself does not use.
void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition(Vector3(position, local.z));
}

void RectTransform::Stretch() {
    anchorMin = Vector2(0.0f);
    anchorMax = Vector2(1.0f);
    sizeDelta = Vector2(0.0f);
}

RectTransform::Frame RectTransform::LayOut(const Frame& parent) const {
    const Vector2 parentScale = parent.scale;
    // The parent's size in its own (unscaled) units, which anchors and sizeDelta live in.
    const Vector2 parentLocalSize(
        parentScale.x != 0.0f ? parent.rect.size.x / parentScale.x : 0.0f,
        parentScale.y != 0.0f ? parent.rect.size.y / parentScale.y : 0.0f);
    const Vector2 anchorLow = parent.rect.min + anchorMin * parent.rect.size;
    const Vector2 anchorHigh = parent.rect.min + anchorMax * parent.rect.size;
    // The pivot also picks the reference point between the anchors, so with anchors at 0 and 1 and
    // a pivot of 0.5 the offset counts from the parent's middle.
    const Vector2 reference = anchorLow + (anchorHigh - anchorLow) * pivot;
    const Vector2 pivotPoint = reference + anchoredPosition() * parentScale;

    const Vector2 ownScale = parentScale * Vector2(transform()->localScale());
    // With a parent 400 wide at scale 2, the local width is 200; anchors 0 to 1 and a sizeDelta of
    // -20 give 180, which an own scale of 1 turns back into 360 canvas units.
    const Vector2 localSize = (anchorMax - anchorMin) * parentLocalSize + sizeDelta;
    const Vector2 size = localSize * ownScale;
    const Vector2 corner = pivotPoint - pivot * size;
    const Vector2 opposite = corner + size;
    // Negative sizes (a mirrored scale, a sizeDelta that eats the stretch) stay well-formed.
    const Vector2 low = glm::min(corner, opposite);
    const Vector2 high = glm::max(corner, opposite);
    return Frame{Rect{low, high - low}, ownScale};
}

RectTransform::Frame RectTransform::FrameOf(const GameObject& object) {
    // A canvas ends the climb, so whatever lies above it has no effect on the layout.
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        return Frame{canvas->rect(), Vector2(1.0f)};
    }
    const Transform* parentTransform = object.transform()->parent();
    const Frame parent =
        parentTransform ? FrameOf(*parentTransform->gameObject()) : Frame{Rect{}, Vector2(1.0f)};
    const RectTransform* element = object.GetComponent<RectTransform>();
    // An object without a RectTransform hands its parent's frame on unchanged; its own position
    // and scale do not count.
    return element ? element->LayOut(parent) : parent;
}

Rect RectTransform::rect() const {
    return gameObject() ? FrameOf(*gameObject()).rect : Rect{};
}

Canvas* RectTransform::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

void RectTransform::Reflect(FieldVisitor& visitor) {
    VisitVector2(visitor, "anchorMin", anchorMin);
    VisitVector2(visitor, "anchorMax", anchorMax);
    VisitVector2(visitor, "pivot", pivot);
    VisitVector2(visitor, "sizeDelta", sizeDelta);
    if (transform()) {
        Vector2 position = anchoredPosition();
        VisitVector2(visitor, "anchoredPosition", position);
        // Written back only when the visitor changed it, so a visitor that just reads leaves the
        // Transform alone.
        if (position != anchoredPosition()) SetAnchoredPosition(position);
    }
}

}  // namespace br
