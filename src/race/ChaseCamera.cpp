#include "race/ChaseCamera.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "race/IngameManager.h"

namespace br {

void ChaseCamera::Reflect(FieldVisitor& v) {
    v.Visit("target", target);
    v.Visit("distance", distance);
    v.Visit("height", height);
    v.Visit("lookHeight", lookHeight);
    v.Visit("positionDamping", positionDamping);
    v.Visit("rotationDamping", rotationDamping);
}

GameObject* ChaseCamera::Followed() const {
    if (target) return target.Get();
    IngameManager* level = IngameManager::Obj.Get();
    return level ? level->_player.Get() : nullptr;
}

Vector3 ChaseCamera::DesiredPosition(const Transform& followed) const {
    // Behind along the bus's heading only, so a bus that tips does not swing the camera.
    Vector3 back = -followed.forward();
    back.y = 0.0f;
    const float length = glm::length(back);
    back = length > 1e-4f ? back / length : Vector3(0.0f, 0.0f, -1.0f);
    return followed.position() + back * distance + Vector3(0.0f, height, 0.0f);
}

void ChaseCamera::LateUpdate() {
    GameObject* followed = Followed();
    if (!followed || !followed->activeInHierarchy()) return;
    Transform* self = transform();
    const Transform& bus = *followed->transform();
    const Vector3 desired = DesiredPosition(bus);
    const Vector3 focus = bus.position() + Vector3(0.0f, lookHeight, 0.0f);

    if (snappedTo_.Get() != followed) {
        snappedTo_ = followed;
        self->SetPosition(desired);
        self->LookAt(focus);
        return;
    }
    const float dt = Time::deltaTime();
    const float move = 1.0f - std::exp(-positionDamping * dt);
    const float turn = 1.0f - std::exp(-rotationDamping * dt);
    self->SetPosition(glm::mix(self->position(), desired, move));
    const Quaternion from = self->rotation();
    self->LookAt(focus);
    self->SetRotation(glm::slerp(from, self->rotation(), turn));
}

}  // namespace br
