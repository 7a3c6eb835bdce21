/*
 * Scales a reference layout to the window and walks the objects of a canvas in draw order.
 * scaleFactor is the base of the conversions: size and ScreenToCanvas divide by it and
 * CanvasToScreen multiplies. ForEachInDrawOrder starts from the canvas rectangle and lets
 * VisitTree pass each element's frame down to its children. ActiveInDrawOrder picks and sorts the
 * canvases themselves.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiReflect.h"

namespace br {
namespace {

void VisitTree(GameObject& object, const RectTransform::Frame& parent,
               const Canvas::DrawVisitor& visit) {
    // Stopping here leaves out the whole subtree, not just this object.
    if (!object.activeInHierarchy()) return;
    const RectTransform* element = object.GetComponent<RectTransform>();
    // Without a RectTransform the parent's frame passes through unchanged, so children lay out as
    // if this object were not between them.
    const RectTransform::Frame frame = element ? element->LayOut(parent) : parent;
    visit(object, frame.rect);
    for (Transform* child : object.transform()->children()) {
        GameObject* childObject = child->gameObject();
        // A nested canvas draws as a root of its own.
        if (childObject->GetComponent<Canvas>()) continue;
        VisitTree(*childObject, frame, visit);
    }
}

}  // namespace

float Canvas::scaleFactor() const {
    // The lower bound of 1 keeps a zero or negative reference size out of the division and the
    // logarithm.
    const float refWidth = std::max(1.0f, referenceResolution.x);
    const float refHeight = std::max(1.0f, referenceResolution.y);
    const float match = math::Clamp01(matchWidthOrHeight);
    // Blending in log space keeps 2x wider and 2x taller symmetric.
    const float logWidth = std::log2(static_cast<float>(Screen::width()) / refWidth);
    const float logHeight = std::log2(static_cast<float>(Screen::height()) / refHeight);
    // A 2560 x 720 window with a 1280 x 720 reference has logarithms 1 and 0; a match of 0.5
    // blends them to 0.5, a factor of about 1.41.
    return std::exp2(math::Lerp(logWidth, logHeight, match));
}

Vector2 Canvas::size() const {
    // A 2560 x 1440 window at factor 2 is 1280 x 720 canvas units.
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) /
           scaleFactor();
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
    return screen / scaleFactor();
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const {
    return canvas * scaleFactor();
}

void Canvas::ForEachInDrawOrder(const DrawVisitor& visit) const {
    if (!gameObject()) return;
    VisitTree(*gameObject(), RectTransform::Frame{rect(), Vector2(1.0f)}, visit);
}

std::vector<Canvas*> Canvas::ActiveInDrawOrder() {
    std::vector<Canvas*> canvases;
    Engine::Get().ForEachObject([&canvases](GameObject& object) {
        if (!object.activeInHierarchy()) return true;
        Canvas* canvas = object.GetComponent<Canvas>();
        if (canvas && canvas->enabled()) canvases.push_back(canvas);
        return true;
    });
    // The stable sort keeps canvases with equal sortingOrder in the order the engine listed them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

void Canvas::Reflect(FieldVisitor& visitor) {
    VisitVector2(visitor, "referenceResolution", referenceResolution);
    visitor.Visit("matchWidthOrHeight", matchWidthOrHeight);
    visitor.Visit("sortingOrder", sortingOrder);
}

}  // namespace br
