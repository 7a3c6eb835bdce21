#pragma once

// Internal to the physics module: the Bullet side of PhysicsWorld.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"

namespace br {

class Collider;
class GameObject;
class Rigidbody;
class WheelCollider;

namespace physics_detail {
// The layer collision table, kept in Physics.cpp.
bool LayersIgnore(int layerA, int layerB);
}  // namespace physics_detail

enum class ProxyKind { Static, Trigger, Body };

struct BodyEntry;

// What one Bullet collision object stands for; stored as its user pointer.
struct CollisionProxy {
    ProxyKind kind = ProxyKind::Static;
    // The collider of a standalone object (static or trigger).
    Collider* collider = nullptr;
    // The body itself, or the body a trigger rides on.
    BodyEntry* body = nullptr;
    int layer = 0;
};

struct MeshStorage {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
};

struct ColliderEntry {
    Collider* collider = nullptr;
    Ref<Collider> ref;
    Rigidbody* owner = nullptr;
    ColliderShape shapeKey;
    Vector3 scale{1.0f};
    bool isTrigger = false;
    std::unique_ptr<MeshStorage> mesh;
    std::unique_ptr<btCollisionShape> shape;
    // Set when the collider stands alone: static, or a trigger.
    std::unique_ptr<btCollisionObject> object;
    CollisionProxy proxy;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool dirty = true;

    bool Standalone() const;
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    Ref<Rigidbody> ref;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    // Compound child index to collider.
    std::vector<Collider*> children;
    CollisionProxy proxy;
    // Object pose as last written or read, to notice moves from outside.
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 centerOfMass{0.0f};
    Vector3 preStepVelocity{0.0f};
    Vector3 sleepPosition{0.0f};
    Quaternion sleepRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool kinematic = false;
    bool gravity = true;
    float mass = 1.0f;
    int wheelCount = 0;
    bool dirty = true;
};

struct WheelEntry {
    WheelCollider* wheel = nullptr;
    Rigidbody* owner = nullptr;
};

// A pending callback, gathered during the step and delivered after it.
struct ContactEvent {
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    Kind kind = Kind::TriggerEnter;
    // Triggers: a is the trigger. Collisions: the colliders of the two sides.
    Ref<Collider> a;
    Ref<Collider> b;
    Ref<Rigidbody> bodyA;
    Ref<Rigidbody> bodyB;
    // Velocity of side a minus side b before the step.
    Vector3 relativeVelocity{0.0f};
    // Normals point towards side a.
    std::vector<ContactPoint> contacts;
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

struct PhysicsWorld::Impl {
    // Registry: what is enabled, independent of the Bullet world.
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::unordered_map<const Collider*, ColliderEntry*> colliderIndex;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<const Rigidbody*, BodyEntry*> bodyIndex;
    std::vector<WheelEntry> wheels;
    bool membershipDirty = true;
    bool structureDirty = true;
    bool refilter = false;
    Vector3 gravity{0.0f, -9.81f, 0.0f};

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::map<PairKey, std::pair<Ref<Collider>, Ref<Collider>>> triggerPairs;
    // Colliding pairs, with the fixed steps since their last contact point (0: touching now).
    std::map<PairKey, int> collisionPairs;
    int contactGraceSteps = PhysicsWorld::DefaultContactGraceSteps;

    ~Impl();
    void EnsureWorld();
    void DestroyWorld();
    void Sync();
    void RecomputeOwners();
    Rigidbody* FindOwner(const GameObject* object) const;
    BodyEntry* BodyOf(const Rigidbody* rigidbody) const;
    void SyncCollider(ColliderEntry& entry);
    void BuildShape(ColliderEntry& entry, const ColliderShape& shape, const Vector3& scale);
    void AddStandalone(ColliderEntry& entry);
    void RemoveStandalone(ColliderEntry& entry);
    void UpdateStandalonePose(ColliderEntry& entry);
    void SyncBody(BodyEntry& entry);
    void RebuildBody(BodyEntry& entry);
    void ReaddBody(BodyEntry& entry);
    void ApplyMass(BodyEntry& entry);
    void PushBodies(float dt);
    void PullBodies(float dt);
    void StepWheels(float dt);
    void StepWheel(WheelEntry& wheel, float dt);
    std::vector<ContactEvent> CollectContacts();
    void Deliver(const std::vector<ContactEvent>& events);
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 RaycastHit* hit, std::uint32_t layerMask);
};

// The collider behind a hit on a Bullet object, and the shape and pose it was hit with.
struct ResolvedShape {
    Collider* collider = nullptr;
    const btCollisionShape* shape = nullptr;
    btTransform pose;
};
ResolvedShape ResolveShape(const btCollisionObject& object, int childIndex);
CollisionProxy* ProxyOf(const btCollisionObject* object);

}  // namespace br
