#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/TweenBuilder.h"

namespace br {

class GameObject;

// The animation facility. Each factory returns a builder for the options; animations hold
// their object by handle and end quietly when it is destroyed. Defaults: world space, no
// delay, ease-out exponential, one pass, game time.
class Tween {
public:
    // Position to `target` from wherever the object is when the delay ends.
    static TweenBuilder MoveTo(GameObject* object, const Vector3& target, float duration);
    // Position from `start` (placed at once) back to where the object stands now.
    static TweenBuilder MoveFrom(GameObject* object, const Vector3& start, float duration);
    // Local scale in x and y (z untouched unless Axes says so).
    static TweenBuilder ScaleTo(GameObject* object, const Vector2& target, float duration);
    static TweenBuilder ScaleFrom(GameObject* object, const Vector2& start, float duration);
    // A plain number from `from` to `to`, handed to `onUpdate` at every step. With an owner,
    // the animation belongs to it: StopAll(owner) ends it and so does the owner's end.
    static TweenBuilder Value(GameObject* owner, float from, float to, float duration,
                              std::function<void(float)> onUpdate);

    static void Cancel(TweenId id);
    // Stops every animation on the object (value animations it owns included) where they
    // are, or at their end values with `jumpToEnd`. Completion callbacks do not run.
    static void StopAll(GameObject* object, bool jumpToEnd = false);
    static bool IsRunning(TweenId id);
    static int CountOn(const GameObject* object);
    static int RunningCount();
    // Ends every animation at once, without callbacks.
    static void CancelAll();
};

}  // namespace br
