#pragma once

#include <cstdint>

#include "platform/tween/Easing.h"

namespace br {

// Identifies one running animation; 0 is never used.
using TweenId = std::uint64_t;

// Axes an animation writes; the others keep whatever they hold.
enum class Axis : unsigned {
    None = 0,
    X = 1,
    Y = 2,
    Z = 4,
    XY = X | Y,
    XYZ = X | Y | Z,
};
constexpr Axis operator|(Axis a, Axis b) {
    return static_cast<Axis>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasAxis(Axis set, Axis axis) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(axis)) != 0;
}

enum class LoopType {
    None,      // one pass, then complete
    PingPong,  // back and forth forever
};

enum class TweenSpace {
    World,  // positions in world space
    Local,  // positions in the parent's space
};

// How one animation runs.
struct TweenSettings {
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Easing::Default;
    LoopType loop = LoopType::None;
    TweenSpace space = TweenSpace::World;
    Axis axes = Axis::XYZ;
    // Real time ignores the time scale, so the animation runs on through pauses.
    bool realTime = false;
};

}  // namespace br
