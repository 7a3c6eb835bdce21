#pragma once

#include "platform/core/Math.h"

namespace br {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels, origin at the bottom
// left, y up; deltaPosition is the movement since the previous frame.
struct Touch {
    int fingerId = -1;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 1;
};

}  // namespace br
