#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace br {

class Collider;
class GameObject;
class Rigidbody;

// The first collider a ray met.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    Ref<Rigidbody> rigidbody;
    Vector3 point{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

}  // namespace br
