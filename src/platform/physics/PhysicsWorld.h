#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"

namespace br {

class Collider;
class Rigidbody;
class WheelCollider;
struct RaycastHit;

// The physics of the active scene, as an engine system. Components register while they are
// enabled; the Bullet world behind it is built lazily, stepped by the engine's fixed step and
// torn down when the scene unloads (survivors are rebuilt into the next scene's world).
class PhysicsWorld final : public EngineSystem {
public:
    // Creates the world on first use; EngineServices adds it to the engine.
    static PhysicsWorld& Get();
    // The world if it exists, else null.
    static PhysicsWorld* Existing();
    // The registered body a collider moves with, or null.
    static Rigidbody* OwnerOf(const Collider& collider);
    static Rigidbody* OwnerOf(const WheelCollider& wheel);

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(WheelCollider& wheel);
    void Unregister(WheelCollider& wheel);
    bool IsRegistered(const Collider& collider) const;

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 RaycastHit* hit, std::uint32_t layerMask);
    // The same cast through Bullet's own broadphase walk, which Raycast must match hit for
    // hit; much slower, for checking.
    bool RaycastByBulletWalk(const Vector3& origin, const Vector3& direction, float maxDistance,
                             RaycastHit* hit, std::uint32_t layerMask);
    // The layer table changed: contacts are filtered anew.
    void OnLayerTableChanged();
    void SetGravity(const Vector3& gravity);

    // A contact pair that has lost its points counts as ended only after this many fixed
    // steps without them, so a contact that flickers at the surface (a scrape along a wall)
    // is one collision, not one per flicker. 0 ends a pair at its first step apart.
    static constexpr int DefaultContactGraceSteps = 5;
    void SetContactGraceSteps(int steps);
    int contactGraceSteps() const;

    void OnFixedStep(float dt) override;
    void OnSceneUnloading() override;
    void OnEngineReset() override;

    struct Impl;

private:
    PhysicsWorld();
    ~PhysicsWorld() override;

    std::unique_ptr<Impl> impl_;
};

}  // namespace br
