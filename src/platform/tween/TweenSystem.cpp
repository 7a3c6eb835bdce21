/*
 * Keeps all animations in one queue ordered by id and moves them along once per step. A record is
 * created idle, committed by its builder, waits out its delay, then has its eased value applied
 * until it finishes, is cancelled or loses its target. Ending a record just sets its finished
 * flag; the entry is erased after the step. That keeps indices and references valid while
 * callbacks create, cancel or clear animations in the middle of a step.
 */
#include "platform/tween/TweenSystem.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace br {
namespace {

// Frame times are sums of float steps (0.02f five times is a hair under 0.1f); anything
// closer than this to the end counts as the end, so a 0.1 s animation takes 5 such frames.
constexpr float EndSlack = 1e-5f;

Vector3 Blend(const Vector3& current, const Vector3& from, const Vector3& to, float p, Axis axes) {
    Vector3 result = current;
    if (HasAxis(axes, Axis::X)) result.x = from.x + (to.x - from.x) * p;
    if (HasAxis(axes, Axis::Y)) result.y = from.y + (to.y - from.y) * p;
    if (HasAxis(axes, Axis::Z)) result.z = from.z + (to.z - from.z) * p;
    return result;
}

}  // namespace

TweenSystem& TweenSystem::Instance() {
    static TweenSystem system;
    return system;
}

TweenSystem::Record& TweenSystem::Create(Kind kind, GameObject* target) {
    // Appending to a deque leaves references to its other elements valid, so a callback may create
    // animations while Advance still holds its record. Ids only grow, even across Clear, so an old
    // id never finds a newer animation.
    Record& record = records_.emplace_back();
    record.id = nextId_++;
    record.kind = kind;
    record.target = target;
    record.hasTarget = target != nullptr;
    if (kind == Kind::Scale) record.settings.axes = Axis::XY;
    return record;
}

TweenSystem::Record* TweenSystem::Find(TweenId id) {
    // The binary search relies on records being sorted by id: Create appends rising ids and
    // Compact keeps their order. A finished record is still found until it is erased.
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const Record& r, TweenId wanted) { return r.id < wanted; });
    return it != records_.end() && it->id == id ? &*it : nullptr;
}

void TweenSystem::Commit(TweenId id) {
    Record* found = Find(id);
    if (!found || found->committed || found->finished) return;
    Record& record = *found;
    record.committed = true;
    record.delayLeft = record.settings.delay;
    if (record.hasTarget && !record.target) {
        record.finished = true;
        return;
    }
    if (record.isFrom) {
        // The object goes to the start at once and heads back to where it stood.
        const Vector3 from = record.from;
        // CaptureStart overwrites record.from, hence the saved copy. With a start of x = 100 and
        // the object at x = 20, from becomes 20, moves into to, and from is set back to 100.
        CaptureStart(record);
        record.to = record.from;
        record.from = from;
        Apply(record, 0.0f);
    } else if (record.delayLeft <= 0.0f) {
        CaptureStart(record);
    }
    if (record.delayLeft <= 0.0f) {
        record.started = true;
        // A zero-length animation without delay ends right here, so its completion callback runs
        // before the builder's Start returns.
        if (record.settings.duration <= 0.0f) {
            Apply(record, 1.0f);
            Finish(record);
        }
    }
}

void TweenSystem::CaptureStart(Record& record) {
    GameObject* object = record.target.Get();
    if (!object) return;
    Transform* transform = object->transform();
    switch (record.kind) {
        case Kind::Move:
            record.from = record.settings.space == TweenSpace::Local ? transform->localPosition()
                                                                     : transform->position();
            break;
        case Kind::Scale:
            record.from = transform->localScale();
            break;
        case Kind::Value:
            break;
    }
}

bool TweenSystem::Apply(Record& record, float p) {
    return Apply(record, p, record.target.Get());
}

bool TweenSystem::Apply(Record& record, float p, GameObject* object) {
    if (record.kind == Kind::Value) {
        if (record.hasTarget && !object) return false;
        if (record.onUpdate) record.onUpdate(record.from.x + (record.to.x - record.from.x) * p);
        return true;
    }
    if (!object) return false;
    Transform* transform = object->transform();
    const Axis axes = record.settings.axes;
    if (record.kind == Kind::Scale) {
        transform->SetLocalScale(Blend(transform->localScale(), record.from, record.to, p, axes));
    } else if (record.settings.space == TweenSpace::Local) {
        transform->SetLocalPosition(
            Blend(transform->localPosition(), record.from, record.to, p, axes));
    } else if (Transform* parent = transform->parent()) {
        // One parent matrix and a cheap affine inverse, instead of the two full matrices
        // and general inverse that position()/SetPosition() would build.
        const Matrix4 toWorld = parent->localToWorldMatrix();
        // Blending happens in world space so that from, to and the axis mask all refer to world
        // axes. With an unrotated, unscaled parent at x = 10 and local x = 2, world x is 12;
        // halfway to 20 is 16, stored as local 6.
        const Vector3 world = Vector3(toWorld * Vector4(transform->localPosition(), 1.0f));
        const Vector3 blended = Blend(world, record.from, record.to, p, axes);
        transform->SetLocalPosition(Vector3(glm::affineInverse(toWorld) * Vector4(blended, 1.0f)));
    } else {
        transform->SetLocalPosition(
            Blend(transform->localPosition(), record.from, record.to, p, axes));
    }
    return true;
}

void TweenSystem::Finish(Record& record) {
    // Set before the callback runs, so IsRunning already answers false inside it.
    record.finished = true;
    // Moved out first: the callback may start new animations or cancel this one.
    std::function<void()> done = std::move(record.onComplete);
    record.onUpdate = nullptr;
    if (done) done();
}

bool TweenSystem::Advance(std::size_t index, float dt) {
    Record& record = records_[index];
    if (record.finished || !record.committed) return !record.finished;
    GameObject* object = record.target.Get();
    if (record.hasTarget && !object) {
        // The object is gone: end without a word and without callbacks.
        record.finished = true;
        return false;
    }
    if (!record.started) {
        record.delayLeft -= dt;
        if (record.delayLeft > EndSlack) return true;
        // Time beyond the delay goes into the animation: with 0.01 s left and a 0.016 s frame, it
        // starts 0.006 s in. Without this, delayed animations would lag by part of a frame.
        dt = std::max(0.0f, -record.delayLeft);
        record.delayLeft = 0.0f;
        record.started = true;
        if (!record.isFrom) CaptureStart(record);
    }
    const TweenSettings& settings = record.settings;
    if (settings.duration <= 0.0f) {
        if (Apply(record, 1.0f, object))
            Finish(record);
        else
            record.finished = true;
        return false;
    }
    record.elapsed += dt;
    if (settings.loop == LoopType::None) {
        if (record.elapsed >= settings.duration - EndSlack) {
            if (Apply(record, 1.0f, object))
                Finish(record);
            else
                record.finished = true;
            return false;
        }
        if (!Apply(record, Easing::Evaluate(settings.ease, record.elapsed / settings.duration),
                   object)) {
            record.finished = true;
        }
        return !record.finished;
    }
    // Ping-pong: each whole pass flips the direction; the way back replays the curve
    // backwards in time.
    if (record.elapsed >= settings.duration - EndSlack) {
        // With 0.5 s passes and 0.6 s elapsed, one pass is done, 0.1 s remains and the direction
        // flips; at 1.2 s two passes cancel out. The minimum of 1 covers an end reached through
        // EndSlack: 0.099995 s of a 0.1 s pass would floor to 0.
        const float passes =
            std::max(1.0f, std::floor(record.elapsed / settings.duration + EndSlack));
        record.elapsed = std::max(0.0f, record.elapsed - passes * settings.duration);
        if (std::fmod(passes, 2.0f) != 0.0f) record.forward = !record.forward;
    }
    const float t = record.elapsed / settings.duration;
    // On the way back, 0.1 s into a 0.5 s pass gives t = 0.2 and evaluates the curve at 0.8.
    const float p = Easing::Evaluate(settings.ease, record.forward ? t : 1.0f - t);
    if (!Apply(record, p, object)) record.finished = true;
    return !record.finished;
}

void TweenSystem::Step() {
    stepping_ = true;
    const float gameDelta = Time::deltaTime();
    const float realDelta = Time::unscaledDeltaTime();
    // Animations made by callbacks during this step wait for the next one.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A delta of 0 still applies the current value, so a started animation keeps writing its
        // axes while paused.
        Advance(i, records_[i].settings.realTime ? realDelta : gameDelta);
    }
    stepping_ = false;
    // Must follow the reset of stepping_, or Compact would return without erasing.
    Compact();
}

void TweenSystem::Cancel(TweenId id) {
    if (Record* record = Find(id)) record->finished = true;
}

void TweenSystem::StopAll(const GameObject* object, bool jumpToEnd) {
    // Null would otherwise match records whose target has gone.
    if (!object) return;
    for (Record& record : records_) {
        if (record.finished || record.target.Get() != object) continue;
        // A record whose builder has not committed yet ends without writing anything. A ping-pong
        // jumps to `to`, even on its way back.
        if (jumpToEnd && record.committed) {
            if (!record.started && !record.isFrom) CaptureStart(record);
            Apply(record, 1.0f);
        }
        // Stopped animations never report completion.
        record.finished = true;
    }
}

// Animations waiting out their delay count as running. Unlike RunningCount, this also checks the
// target, so it turns false before the next step notices the loss.
bool TweenSystem::IsRunning(TweenId id) {
    const Record* record = Find(id);
    return record && record->committed && !record->finished &&
           (!record->hasTarget || record->target);
}

// Includes records not yet committed, which RunningCount leaves out.
int TweenSystem::CountOn(const GameObject* object) const {
    if (!object) return 0;
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const Record& r) {
        return !r.finished && r.target.Get() == object;
    }));
}

int TweenSystem::RunningCount() const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [](const Record& r) {
        return r.committed && !r.finished;
    }));
}

void TweenSystem::Clear() {
    if (stepping_) {
        // A callback reset the world mid-step; the records go once the step is over.
        for (Record& record : records_) record.finished = true;
        return;
    }
    records_.clear();
}

// Erasing shifts records and breaks references to them, so it waits until no step is under way.
void TweenSystem::Compact() {
    if (stepping_) return;
    const bool anyFinished =
        std::any_of(records_.begin(), records_.end(), [](const Record& r) { return r.finished; });
    if (!anyFinished) return;
    std::erase_if(records_, [](const Record& r) { return r.finished; });
}

}  // namespace br
