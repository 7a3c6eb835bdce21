#pragma once

#include "platform/core/Component.h"

namespace br {

// Follows the player's bus from behind and above, easing towards its place so bumps and turns
// do not jerk the view. Snaps into place the first time a bus appears.
class ChaseCamera final : public Component {
    BR_COMPONENT(ChaseCamera)

public:
    // Followed when set; otherwise the level controller's bus.
    Ref<GameObject> target;
    float distance = 14.0f;
    float height = 6.0f;
    // Height above the bus's origin that the camera looks at.
    float lookHeight = 2.0f;
    // How quickly the camera closes the gap, per second.
    float positionDamping = 4.0f;
    float rotationDamping = 6.0f;

    void Reflect(FieldVisitor& visitor) override;
    void LateUpdate() override;

    // Where the camera wants to be behind a target at this pose.
    Vector3 DesiredPosition(const Transform& followed) const;

private:
    GameObject* Followed() const;

    Ref<GameObject> snappedTo_;
};

}  // namespace br
