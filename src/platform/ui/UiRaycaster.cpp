/*
 * Finds the element a pointer would press by testing rectangles canvas by canvas. Raycast lists
 * the candidates under the point in draw order, then lets the last one, which is topmost, decide
 * the result: its nearest enabled selectable becomes the target if interactable, otherwise the hit
 * is blocked. With no candidate the default Hit comes back.
 */
#include "platform/ui/UiRaycaster.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace br {
namespace {

bool IsCandidate(const GameObject& object) {
    if (!object.GetComponent<RectTransform>()) return false;
    if (const Selectable* selectable = object.GetComponent<Selectable>()) {
        if (selectable->isActiveAndEnabled()) return true;
    }
    // A disabled selectable does not rule the object out: its image can still make it a candidate.
    const Image* image = object.GetComponent<Image>();
    return image && image->raycastTarget && image->isActiveAndEnabled();
}

// The nearest enabled selectable on this object or above it.
Selectable* OwnerOf(const GameObject& object) {
    for (const GameObject* o = &object; o;) {
        for (Selectable* s : o->GetComponents<Selectable>()) {
            // A disabled selectable is skipped and the climb goes on, so an icon inside it can
            // still press an enabled one further up.
            if (s->isActiveAndEnabled()) return s;
        }
        const Transform* parent = o->transform()->parent();
        o = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace

UiRaycaster::Hit UiRaycaster::Raycast(Vector2 screenPosition) {
    std::vector<GameObject*> underPoint;
    for (const Canvas* canvas : Canvas::ActiveInDrawOrder()) {
        // Rectangles are in canvas units, so the screen point is converted for each canvas before
        // testing.
        const Vector2 point = canvas->ScreenToCanvas(screenPosition);
        canvas->ForEachInDrawOrder([&](GameObject& object, const Rect& rect) {
            if (!rect.Contains(point) || !IsCandidate(object)) return;
            // Masked-off parts of an element are not there for the pointer either.
            if (const auto clip = RectMask::ClipOf(object); clip && !clip->Contains(point)) return;
            underPoint.push_back(&object);
        });
    }
    Hit hit;
    for (auto it = underPoint.rbegin(); it != underPoint.rend(); ++it) {
        Selectable* owner = OwnerOf(**it);
        // A button that is not interactable still covers what lies beneath it.
        if (owner && owner->interactable) {
            hit.object = *it;
            hit.target = owner;
            return hit;
        }
        hit.object = *it;
        hit.blocked = true;
        return hit;
    }
    return hit;
}

}  // namespace br
