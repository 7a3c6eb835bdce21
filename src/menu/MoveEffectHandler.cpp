/*
 * Each enabling puts the object back at its resting local position, works out a start point on one
 * side and tweens from there to the resting place. Up and Down move along y, Left and Right along
 * x.
 */
#include "menu/MoveEffectHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace br {

void MoveEffectHandler::Reflect(FieldVisitor& v) {
    v.Visit("_moveMode", _moveMode);
    v.Visit("moveTime", moveTime);
    v.Visit("moveDelay", moveDelay);
    v.Visit("defaultValue", defaultValue);
    v.Visit("_InitialPosition", _InitialPosition);
}

void MoveEffectHandler::OnEnable() {
    Transform* self = transform();
    if (!initialCaptured_ && _InitialPosition == Vector3(0.0f)) {
        _InitialPosition = self->localPosition();
    }
    initialCaptured_ = true;

    Tween::StopAll(gameObject());
    // The slide ends at the position the object has when MoveFrom is called, so a slide cut short
    // must be undone first.
    self->SetLocalPosition(_InitialPosition);

    // The start is worked out from the world position but used as a coordinate in the
    // parent's space, on the one axis the object comes along.
    const Vector3 world = self->position();
    Vector3 start = world;
    Axis axis = Axis::Y;
    // With a world y of 200 and the default distance, Up starts at 1200 and Down at -800.
    switch (_moveMode) {
        case eMOVE_MODE::Up:
            start.y = world.y + defaultValue;
            break;
        case eMOVE_MODE::Down:
            start.y = world.y - defaultValue;
            break;
        case eMOVE_MODE::Left:
            start.x = world.x - defaultValue;
            axis = Axis::X;
            break;
        case eMOVE_MODE::Right:
            start.x = world.x + defaultValue;
            axis = Axis::X;
            break;
    }
    Tween::MoveFrom(gameObject(), start, moveTime)
        .Local()
        .Axes(axis)
        .Delay(moveDelay)
        .Ease(Ease::EaseInOutBack);
}

}  // namespace br
