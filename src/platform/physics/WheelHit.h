#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace br {

class Collider;

// Where a wheel touches the ground in the last physics step.
struct WheelHit {
    Ref<Collider> collider;
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    // Suspension force along the body's up axis, newtons.
    float force = 0.0f;
    // Travel of the suspension from full extension, metres.
    float compression = 0.0f;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
};

}  // namespace br
