#pragma once

#include "platform/core/Component.h"

namespace br {

// On the player's bus: measures how hard each new collision is (the closing speed along the
// contact) and hands the strength to the bus's sounds and to the screen's crash feedback.
// Damage is not its business; the contact rules keep that.
class CrashSensor final : public Component {
    BR_COMPONENT(CrashSensor)

public:
    // Closing speeds (m/s) below this are brushes and pass unnoticed.
    float minImpactSpeed = 1.5f;
    // The closing speed that counts as the hardest crash.
    float fullImpactSpeed = 14.0f;
    // Strength of the last crash felt, 0..1.
    float lastStrength = 0.0f;

    void Reflect(FieldVisitor& visitor) override;
    void OnCollisionEnter(const Collision& collision) override;

    // 0 below minImpactSpeed, rising to 1 at fullImpactSpeed; a felt crash is never below 0.15.
    float StrengthOf(float closingSpeed) const;
    // The closing speed of a contact: the relative velocity along its normal, or the whole
    // relative speed when it has no points.
    static float ClosingSpeed(const Collision& collision);
};

}  // namespace br
