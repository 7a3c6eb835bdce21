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
    offset = Time::time() * AnimationSpeed;
    if (!front && ToLeft) offset = -offset;
    if (front && backward) offset = -offset;

    // A renderer carries a single material, so only index 0 names one; any other index has
    // nothing to scroll.
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer || indexValue != 0) return;
    Material& material = renderer->material();
    const Vector2 first = material.mainTextureOffset;
    material.mainTextureOffset = front ? Vector2(first.x, offset) : Vector2(offset, first.y);
}

}  // namespace br
