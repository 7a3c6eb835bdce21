#pragma once

#include <vector>

#include "platform/input/Touch.h"

namespace br {

// Turns begin/move/end events into per-frame touch phases. Every phase is seen for at least
// one frame: a finger that goes down and up within one frame reports Began in that frame
// and Ended in the next, so a quick tap is never lost.
class TouchTracker {
public:
    // Drops the touches that ended last frame, marks the rest Stationary and applies the
    // events held back from the previous frame.
    void BeginFrame();
    void Begin(int fingerId, Vector2 position);
    void Move(int fingerId, Vector2 position);
    void End(int fingerId, Vector2 position, bool canceled);
    void Clear();

    // In the order the fingers went down.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* Find(int fingerId) const;

private:
    enum class OpKind { Begin, Move, End, Cancel };
    struct Op {
        OpKind kind = OpKind::Move;
        int fingerId = 0;
        Vector2 position{0.0f};
    };

    void Submit(const Op& op);
    void Defer(const Op& op);
    Touch* FindMutable(int fingerId);

    std::vector<Touch> touches_;
    std::vector<Op> deferred_;
    std::vector<int> deferredFingers_;
};

}  // namespace br
