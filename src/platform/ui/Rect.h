#pragma once

#include "platform/core/Math.h"

namespace br {

// An axis-aligned rectangle, origin at the bottom left, y up.
struct Rect {
    Vector2 min{0.0f};
    Vector2 size{0.0f};

    Vector2 max() const { return min + size; }
    Vector2 center() const { return min + size * 0.5f; }
    // Edges count as inside.
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x &&
               point.y <= min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace br
