/*
 * Puts a panel, object or label into its starting state and leaves the movement from there to
 * Tween. Each function accepts null, so callers can pass an unset reference straight in. Where a
 * starting state is written, running tweens on that object are stopped first, because an older one
 * could overwrite it on the next frame.
 */
#include "ads/PopUpMotion.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace br {

void PopUpMotion::DropIn(GameObject* panel, const Vector3& rest) {
    if (!panel) return;
    Tween::StopAll(panel);
    panel->transform()->SetLocalPosition(rest);
    Tween::MoveFrom(panel, Vector3(rest.x, DropHeight, rest.z), DropSeconds)
        .Local()
        .Axes(Axis::Y)
        .Ease(Ease::Spring);
}

void PopUpMotion::Grow(GameObject* object, float delay, float seconds) {
    if (!object) return;
    Tween::StopAll(object);
    object->transform()->SetLocalScale(Vector3(0.0f, 0.0f, 1.0f));
    Tween::ScaleTo(object, Vector2(1.0f), seconds).Delay(delay).Ease(Ease::Spring);
}

Text* PopUpMotion::FirstChildLabel(GameObject* button) {
    if (!button || button->transform()->childCount() == 0) return nullptr;
    return button->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
}

void PopUpMotion::HideLabel(Text* label) {
    if (!label) return;
    Tween::StopAll(label->gameObject());
    label->color.a = 0.0f;
}

void PopUpMotion::FadeLabelIn(Text* label) {
    if (!label) return;
    // The callback runs on later frames, so it holds a Ref and tests it before each write.
    const Ref<Text> target(label);
    Tween::Value(label->gameObject(), label->color.a, 1.0f, LabelFadeSeconds, [target](float a) {
        if (target) target->color.a = a;
    }).Ease(Ease::Linear);
}

}  // namespace br
