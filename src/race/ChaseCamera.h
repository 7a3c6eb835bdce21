#pragma once

#include "platform/core/Component.h"

namespace br {

// Follows the player's bus from behind and above at a fixed distance, so the bus keeps its
// size on screen at every speed. The camera swings round behind the bus with a little delay
// and looks a few metres ahead of it, so in a bend it looks into the bend. It snaps into
// place the first time a bus appears, and a crash shakes it for a moment.
class ChaseCamera final : public Component {
    BR_COMPONENT(ChaseCamera)

public:
    // Followed when set; otherwise the level controller's bus.
    Ref<GameObject> target;
    // Behind the bus along its heading, and above it, in metres.
    float distance = 14.0f;
    float height = 6.0f;
    // Height above the bus's origin, and distance ahead of it, of the point looked at.
    float lookHeight = 1.5f;
    float lookAhead = 5.0f;
    // How quickly the camera follows the bus's bumps up and down, per second.
    float positionDamping = 4.0f;
    // How quickly it swings round behind a turning bus, per second.
    float rotationDamping = 3.0f;
    // Shake of the hardest crash: metres at its start, and how long it takes to die away.
    float shakeAmplitude = 0.5f;
    float shakeSeconds = 0.45f;

    void Reflect(FieldVisitor& visitor) override;
    void LateUpdate() override;

    // Shakes the view for a crash of `strength` (0..1); a stronger shake overrides a weaker.
    void Shake(float strength);
    // The shake left now, in metres.
    float shake() const { return shake_; }

    // Where the camera settles behind a bus at this pose, heading and all.
    Vector3 DesiredPosition(const Transform& followed) const;
    // Where it looks for a bus at this pose.
    Vector3 FocusPoint(const Transform& followed) const;

private:
    GameObject* Followed() const;
    // The bus's heading on the ground plane, in degrees.
    static float HeadingOf(const Transform& followed);
    Vector3 ShakeOffset() const;

    Ref<GameObject> snappedTo_;
    // The heading the camera sits behind, trailing the bus's own.
    float heading_ = 0.0f;
    // The bus's height, smoothed so bumps do not jolt the view.
    float busHeight_ = 0.0f;
    float shake_ = 0.0f;
    float shakeClock_ = 0.0f;
};

}  // namespace br
