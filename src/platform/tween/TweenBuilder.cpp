/*
 * Writes each chained option into the animation's record, found by id in the TweenSystem, until
 * the builder commits. Options set after that are ignored, because the start position and delay
 * have been worked out from the settings by then. Start and the destructor share one commit.
 */
#include "platform/tween/TweenBuilder.h"

#include "platform/tween/TweenSystem.h"

namespace br {

// Looks the record up on each call instead of keeping a pointer, since the system may erase it or
// shift it between steps.
TweenSettings* TweenBuilder::Settings() {
    if (committed_) return nullptr;
    TweenSystem::Record* record = TweenSystem::Instance().Find(id_);
    return record ? &record->settings : nullptr;
}

TweenBuilder& TweenBuilder::Local() {
    if (TweenSettings* s = Settings()) s->space = TweenSpace::Local;
    return *this;
}

TweenBuilder& TweenBuilder::World() {
    if (TweenSettings* s = Settings()) s->space = TweenSpace::World;
    return *this;
}

// Replaces the whole mask, including the XY that scale animations begin with.
TweenBuilder& TweenBuilder::Axes(Axis axes) {
    if (TweenSettings* s = Settings()) s->axes = axes;
    return *this;
}

TweenBuilder& TweenBuilder::Delay(float seconds) {
    if (TweenSettings* s = Settings()) s->delay = seconds;
    return *this;
}

TweenBuilder& TweenBuilder::Ease(br::Ease ease) {
    if (TweenSettings* s = Settings()) s->ease = ease;
    return *this;
}

TweenBuilder& TweenBuilder::Loop(LoopType loop) {
    if (TweenSettings* s = Settings()) s->loop = loop;
    return *this;
}

TweenBuilder& TweenBuilder::RealTime(bool realTime) {
    if (TweenSettings* s = Settings()) s->realTime = realTime;
    return *this;
}

TweenBuilder& TweenBuilder::OnComplete(std::function<void()> callback) {
    if (committed_) return *this;
    if (TweenSystem::Record* record = TweenSystem::Instance().Find(id_)) {
        record->onComplete = std::move(callback);
    }
    return *this;
}

TweenBuilder& TweenBuilder::OnUpdate(std::function<void(float)> callback) {
    if (committed_) return *this;
    if (TweenSystem::Record* record = TweenSystem::Instance().Find(id_)) {
        record->onUpdate = std::move(callback);
    }
    return *this;
}

TweenId TweenBuilder::Start() {
    Commit();
    return id_;
}

// The flag makes the destructor's call harmless after Start; a moved-from builder has id 0 and
// stops here too.
void TweenBuilder::Commit() {
    if (committed_ || id_ == 0) return;
    committed_ = true;
    TweenSystem::Instance().Commit(id_);
}

}  // namespace br
