#pragma once

#include "platform/core/Component.h"
#include "platform/tween/TweenSettings.h"

namespace br {

// An endless pulse: scales its object from (_xx, _yy) to its own scale and back.
class ScaleObj final : public Component {
    BR_COMPONENT(ScaleObj)

public:
    // The x and y scale the pulse starts from.
    float _xx = 1.1f;
    float _yy = 1.1f;
    // Duration of one pass, seconds.
    float _time = 0.5f;
    // Delay before the first pass, seconds.
    float _delay = 0.0f;
    Ease _easetype = Ease::Linear;
    LoopType _looptype = LoopType::PingPong;

    void Reflect(FieldVisitor& visitor) override;
    void Start() override;
};

}  // namespace br
