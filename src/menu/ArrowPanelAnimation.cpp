/*
 * Each frame works out a texture offset from the clock, then writes it to one axis of the chosen
 * material and copies the other axis from the first material.
 */
#include "menu/ArrowPanelAnimation.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace br {

void ArrowPanelAnimation::Reflect(FieldVisitor& v) {
    v.Visit("StartAnimation", StartAnimation);
    v.Visit("AnimationSpeed", AnimationSpeed);
    v.Visit("ToLeft", ToLeft);
    v.Visit("backward", backward);
    v.Visit("front", front);
    v.Visit("offset", offset);
    v.Visit("indexValue", indexValue);
}

void ArrowPanelAnimation::Update() {
    // Computed from total time, not added up, so frame rate has no effect: speed 0.5 gives 5 after
    // ten seconds.
    offset = Time::time() * AnimationSpeed;
    // Each direction flag counts only for its own axis; ToLeft does nothing while front is set.
    if (!front && ToLeft) offset = -offset;
    if (front && backward) offset = -offset;

    // The slot must exist; the first material's offset gives the axis that is not scrolled.
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer || indexValue < 0 ||
        static_cast<std::size_t>(indexValue) >= renderer->materialCount()) {
        return;
    }
    const Material* first = renderer->sharedMaterial().get();
    const Vector2 kept = first ? first->mainTextureOffset : Vector2(0.0f);
    Material& material = renderer->material(static_cast<std::size_t>(indexValue));
    material.mainTextureOffset = front ? Vector2(kept.x, offset) : Vector2(offset, kept.y);
}

}  // namespace br
