/*
 * Narrows the drawable area by walking from an object up through its parents and intersecting the
 * rectangles of the masks it meets, in canvas units.
 */
#include "platform/ui/RectMask.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace br {

std::optional<Rect> RectMask::ClipOf(const GameObject& object) {
    std::optional<Rect> clip;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const RectMask* mask = t->gameObject()->GetComponent<RectMask>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        const Rect rect = RectTransform::FrameOf(*t->gameObject()).rect;
        if (!clip) {
            clip = rect;
            continue;
        }
        const Vector2 min = glm::max(clip->min, rect.min);
        // Masks that do not overlap give an empty rectangle, not a negative size: spans 0..10 and
        // 20..30 give min 20, max 20, size 0.
        const Vector2 max = glm::max(min, glm::min(clip->max(), rect.max()));
        clip = Rect{min, max - min};
    }
    return clip;
}

}  // namespace br
