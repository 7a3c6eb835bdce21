/*
 * Keeps the layer table and gravity at file level, so both can be read without a world, and
 * forwards ray casts to the world. Ray casts and table changes skip a missing world, while
 * SetGravity() goes through Get().
 */
#include "platform/physics/Physics.h"

#include <array>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace br {

namespace {

// Bit b of entry a: layers a and b do not touch. Kept symmetric.
std::array<std::uint32_t, Layers::Count> ignoreTable{};
Vector3 worldGravity{0.0f, -9.81f, 0.0f};

bool ValidLayer(int layer) {
    return layer >= 0 && layer < Layers::Count;
}

}  // namespace

// A layer outside 0 to 31 ignores nothing; the check also keeps the array index and the shift in
// range.
bool physics_detail::LayersIgnore(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (ignoreTable[layerA] & Layers::Mask(layerB)) != 0;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      RaycastHit& hit, std::uint32_t layerMask) {
    // Without a world the cast misses and `hit` is left as it was.
    PhysicsWorld* world = PhysicsWorld::Existing();
    return world && world->Raycast(origin, direction, maxDistance, &hit, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      std::uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    return world && world->Raycast(origin, direction, maxDistance, nullptr, layerMask);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    // An unchanged pair returns early, so the world is not notified for nothing.
    if (physics_detail::LayersIgnore(layerA, layerB) == ignore) return;
    if (ignore) {
        // Both entries change together: ignoring 8 and 10 sets bit 10 of entry 8 and bit 8 of
        // entry 10.
        ignoreTable[layerA] |= Layers::Mask(layerB);
        ignoreTable[layerB] |= Layers::Mask(layerA);
    } else {
        ignoreTable[layerA] &= ~Layers::Mask(layerB);
        ignoreTable[layerB] &= ~Layers::Mask(layerA);
    }
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->OnLayerTableChanged();
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return physics_detail::LayersIgnore(layerA, layerB);
}

void Physics::ResetLayerCollisions() {
    ignoreTable.fill(0);
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->OnLayerTableChanged();
}

Vector3 Physics::gravity() {
    return worldGravity;
}

void Physics::SetGravity(const Vector3& gravity) {
    worldGravity = gravity;
    PhysicsWorld::Get().SetGravity(gravity);
}

}  // namespace br
