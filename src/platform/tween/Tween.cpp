/*
 * Turns static factory calls into records held by the TweenSystem singleton and returns a builder
 * that carries just the record's id. A new record stays idle until its builder commits it, so
 * options can still change its settings. Move and scale records get one end here; the other is
 * read from the object at commit or when the delay ends.
 */
#include "platform/tween/Tween.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenSystem.h"

namespace br {
namespace {

TweenBuilder Make(TweenSystem::Kind kind, GameObject* object, const Vector3& value, bool isFrom,
                  float duration) {
    // Id 0 matches no record, so the builder's options and commit do nothing and Start returns 0.
    if (!object) return TweenBuilder(0);
    TweenSystem::Record& record = TweenSystem::Instance().Create(kind, object);
    record.settings.duration = duration;
    record.isFrom = isFrom;
    (isFrom ? record.from : record.to) = value;
    return TweenBuilder(record.id);
}

}  // namespace

TweenBuilder Tween::MoveTo(GameObject* object, const Vector3& target, float duration) {
    return Make(TweenSystem::Kind::Move, object, target, false, duration);
}

TweenBuilder Tween::MoveFrom(GameObject* object, const Vector3& start, float duration) {
    return Make(TweenSystem::Kind::Move, object, start, true, duration);
}

// The z of 1 is written only if Axes adds Z, since scale records begin with XY.
TweenBuilder Tween::ScaleTo(GameObject* object, const Vector2& target, float duration) {
    return Make(TweenSystem::Kind::Scale, object, Vector3(target, 1.0f), false, duration);
}

TweenBuilder Tween::ScaleFrom(GameObject* object, const Vector2& start, float duration) {
    return Make(TweenSystem::Kind::Scale, object, Vector3(start, 1.0f), true, duration);
}

// Bypasses Make because a null owner is allowed here. The numbers travel in the x parts of from
// and to.
TweenBuilder Tween::Value(GameObject* owner, float from, float to, float duration,
                          std::function<void(float)> onUpdate) {
    TweenSystem::Record& record = TweenSystem::Instance().Create(TweenSystem::Kind::Value, owner);
    record.settings.duration = duration;
    record.from.x = from;
    record.to.x = to;
    record.onUpdate = std::move(onUpdate);
    return TweenBuilder(record.id);
}

void Tween::Cancel(TweenId id) {
    TweenSystem::Instance().Cancel(id);
}
void Tween::StopAll(GameObject* object, bool jumpToEnd) {
    TweenSystem::Instance().StopAll(object, jumpToEnd);
}
bool Tween::IsRunning(TweenId id) {
    return TweenSystem::Instance().IsRunning(id);
}
int Tween::CountOn(const GameObject* object) {
    return TweenSystem::Instance().CountOn(object);
}
int Tween::RunningCount() {
    return TweenSystem::Instance().RunningCount();
}
void Tween::CancelAll() {
    TweenSystem::Instance().Clear();
}

}  // namespace br
