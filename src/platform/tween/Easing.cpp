#include "platform/tween/Easing.h"

#include <tweeny/easing.h>

#include <cmath>

namespace br {
namespace {

// A spring that shoots past its target by about 12 % at a third of the way, swings back
// and settles: 1 - cos(3*pi*t) * e^(-5t) * (1 - t). The (1 - t) factor pins t = 1 to
// exactly 1 instead of leaving a decaying remainder.
float SpringCurve(float t) {
    constexpr float Swings = 3.0f * 3.14159265358979323846f;
    constexpr float Damping = 5.0f;
    return 1.0f - std::cos(Swings * t) * std::exp(-Damping * t) * (1.0f - t);
}

}  // namespace

float Easing::Evaluate(br::Ease ease, float t) {
    // Penner-style formulas do not all land on their ends exactly (ease-out exponential
    // stops at 0.999), so the ends are fixed here once for every curve.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    using e = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseInSine:
            return e::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::EaseOutSine:
            return e::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::EaseInOutSine:
            return e::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::EaseInQuad:
            return e::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::EaseOutQuad:
            return e::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::EaseInOutQuad:
            return e::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::EaseInCubic:
            return e::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::EaseOutCubic:
            return e::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::EaseInOutCubic:
            return e::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::EaseInOutBack:
            return e::backInOut.run(t, 0.0f, 1.0f);
        case Ease::EaseInExpo:
            return e::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::EaseOutExpo:
            return e::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::EaseOutBounce:
            return e::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::Spring:
            return SpringCurve(t);
    }
    return t;
}

std::string_view Easing::Name(br::Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "linear";
        case Ease::EaseInSine:
            return "easeInSine";
        case Ease::EaseOutSine:
            return "easeOutSine";
        case Ease::EaseInOutSine:
            return "easeInOutSine";
        case Ease::EaseInQuad:
            return "easeInQuad";
        case Ease::EaseOutQuad:
            return "easeOutQuad";
        case Ease::EaseInOutQuad:
            return "easeInOutQuad";
        case Ease::EaseInCubic:
            return "easeInCubic";
        case Ease::EaseOutCubic:
            return "easeOutCubic";
        case Ease::EaseInOutCubic:
            return "easeInOutCubic";
        case Ease::EaseInOutBack:
            return "easeInOutBack";
        case Ease::EaseInExpo:
            return "easeInExpo";
        case Ease::EaseOutExpo:
            return "easeOutExpo";
        case Ease::EaseOutBounce:
            return "easeOutBounce";
        case Ease::Spring:
            return "spring";
    }
    return "unknown";
}

}  // namespace br
