/*
 * Turns short calls into scene objects and records the contacts they meet. Body and Ground both go
 * through Box, so collider setup sits in one place, and the probe's callbacks leave counts and
 * last-seen names for a test to read after stepping.
 */
#include "PhysicsFixture.h"

using namespace br;

GameObject* PhysicsFixture::Box(const std::string& name, const Vector3& position,
                                const Vector3& size, bool trigger, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    // Position is in world space, even for a box with a parent.
    object->transform()->SetPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return object;
}

Rigidbody* PhysicsFixture::Body(const std::string& name, const Vector3& position,
                                const Vector3& size, float mass) {
    GameObject* object = Box(name, position, size);
    auto* body = object->AddComponent<Rigidbody>();
    body->mass = mass;
    return body;
}

GameObject* PhysicsFixture::Ground(float width) {
    return Box("Ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(width, 1.0f, width));
}

void ContactProbe::OnTriggerEnter(Collider& other) {
    ++enters;
    lastOther = other.gameObject()->name();
    // Destroying the root takes the sibling colliders of a compound body too, not just the one
    // touched.
    if (destroyOtherOnEnter) Destroy(other.transform()->root()->gameObject());
}

void ContactProbe::OnTriggerExit(Collider& other) {
    ++exits;
    lastOther = other.gameObject()->name();
}

void ContactProbe::OnCollisionEnter(const Collision& collision) {
    ++collisions;
    lastCollision = collision;
    if (collision.gameObject) lastOther = collision.gameObject->name();
}
