#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace br {

class Collider;
class GameObject;
class Rigidbody;

// One point where two colliders touch.
struct ContactPoint {
    Vector3 point{0.0f};
    // Points away from the other collider, towards the receiver.
    Vector3 normal{0.0f, 1.0f, 0.0f};
    // Negative while the shapes overlap.
    float separation = 0.0f;
};

// A new contact, as seen from one side. The handles read as null once their target is gone,
// so a handler may destroy what it touched; destroys take effect after the physics step.
struct Collision {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    // Null when the other side is static.
    Ref<Rigidbody> rigidbody;
    // Velocity of the receiver minus that of the other side, just before they met.
    Vector3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
};

}  // namespace br
