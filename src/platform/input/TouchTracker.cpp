/*
 * Keeps the list of current touches and applies finger events to it. Begin, Move and End all pass
 * through Submit, which changes the touch at once or puts the event off if it would hide a phase
 * not yet seen for a frame. BeginFrame ages the touches and then replays what was put off, so it
 * has to run once per frame, before that frame's new events.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>
#include <utility>

namespace br {
namespace {

bool Finished(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

// Two quick taps of one finger within a frame show the replay: this frame reports Began and holds
// back End, Begin, End; the next three report Ended, Began and Ended.
void TouchTracker::BeginFrame() {
    std::erase_if(touches_, Finished);
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2(0.0f);
    }
    // Submit may defer again, so the events are moved out first. deferredFingers_ must be empty
    // before the loop, or every event would just be put back.
    std::vector<Op> held = std::move(deferred_);
    deferred_.clear();
    deferredFingers_.clear();
    for (const Op& op : held) Submit(op);
}

void TouchTracker::Begin(int fingerId, Vector2 position) {
    Submit({OpKind::Begin, fingerId, position});
}

void TouchTracker::Move(int fingerId, Vector2 position) {
    Submit({OpKind::Move, fingerId, position});
}

void TouchTracker::End(int fingerId, Vector2 position, bool canceled) {
    Submit({canceled ? OpKind::Cancel : OpKind::End, fingerId, position});
}

void TouchTracker::Clear() {
    touches_.clear();
    deferred_.clear();
    deferredFingers_.clear();
}

const Touch* TouchTracker::Find(int fingerId) const {
    for (const Touch& touch : touches_) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

Touch* TouchTracker::FindMutable(int fingerId) {
    return const_cast<Touch*>(std::as_const(*this).Find(fingerId));
}

void TouchTracker::Defer(const Op& op) {
    deferred_.push_back(op);
    if (std::find(deferredFingers_.begin(), deferredFingers_.end(), op.fingerId) ==
        deferredFingers_.end()) {
        deferredFingers_.push_back(op.fingerId);
    }
}

void TouchTracker::Submit(const Op& op) {
    // Once one event of a finger waits for the next frame, the later ones wait behind it.
    if (std::find(deferredFingers_.begin(), deferredFingers_.end(), op.fingerId) !=
        deferredFingers_.end()) {
        Defer(op);
        return;
    }
    Touch* touch = FindMutable(op.fingerId);
    switch (op.kind) {
        case OpKind::Begin:
            if (!touch) {
                Touch began;
                began.fingerId = op.fingerId;
                began.position = op.position;
                began.phase = TouchPhase::Began;
                touches_.push_back(began);
            } else if (Finished(*touch)) {
                // The old touch has to show its end for a frame, so the new one waits until
                // BeginFrame has removed it.
                Defer(op);
            } else {
                // A second begin without an end only moves the finger, so an id is not listed
                // twice.
                Submit({OpKind::Move, op.fingerId, op.position});
            }
            return;
        case OpKind::Move:
            if (!touch || Finished(*touch)) return;
            // A new touch has no earlier frame to move from, so its delta stays 0 and its phase
            // stays Began.
            if (touch->phase == TouchPhase::Began) {
                touch->position = op.position;
            } else if (op.position != touch->position) {
                // Adds up over a frame: x going from 10 to 14 to 12 gives 4 - 2 = 2.
                touch->deltaPosition += op.position - touch->position;
                touch->position = op.position;
                touch->phase = TouchPhase::Moved;
            }
            return;
        case OpKind::End:
        case OpKind::Cancel:
            if (!touch || Finished(*touch)) return;
            // Ending now would overwrite Began within its own frame.
            if (touch->phase == TouchPhase::Began) {
                Defer(op);
                return;
            }
            touch->deltaPosition += op.position - touch->position;
            touch->position = op.position;
            touch->phase = op.kind == OpKind::End ? TouchPhase::Ended : TouchPhase::Canceled;
            return;
    }
}

}  // namespace br
