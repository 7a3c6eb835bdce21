#pragma once

#include <array>
#include <string_view>

namespace br {

// Easing curves for animations: progress 0..1 in, eased progress out. Every curve starts at
// exactly 0 and ends at exactly 1; some overshoot in between.
enum class Ease {
    Linear,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInOutBack,
    EaseInExpo,
    EaseOutExpo,
    EaseOutBounce,
    Spring,
};

class Easing {
public:
    // The curve used when an animation names none.
    static constexpr br::Ease Default = Ease::EaseOutExpo;
    static constexpr std::array<br::Ease, 15> All = {
        Ease::Linear,       Ease::EaseInSine,     Ease::EaseOutSine,   Ease::EaseInOutSine,
        Ease::EaseInQuad,   Ease::EaseOutQuad,    Ease::EaseInOutQuad, Ease::EaseInCubic,
        Ease::EaseOutCubic, Ease::EaseInOutCubic, Ease::EaseInOutBack, Ease::EaseInExpo,
        Ease::EaseOutExpo,  Ease::EaseOutBounce,  Ease::Spring};

    // Eased progress for `t`; t is clamped to [0, 1] and the ends are exact.
    static float Evaluate(br::Ease ease, float t);
    static std::string_view Name(br::Ease ease);
};

}  // namespace br
