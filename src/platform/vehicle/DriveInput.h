#pragma once

namespace br {

// What a driver asks of a vehicle. The keyboard, gamepad, on-screen controls, the autopilot
// and the opponent's AI all fill this; the vehicle only reads it.
struct DriveInput {
    // -1 full reverse .. 1 full throttle.
    float throttle = 0.0f;
    // 0 .. 1.
    float brake = 0.0f;
    // -1 full left .. 1 full right.
    float steer = 0.0f;
    // 1 while boosting.
    float boost = 0.0f;
};

}  // namespace br
