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
#include "platform/physics/RayTree.h"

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
    // The fixed object's leaf in the ray tree, or -1 when ray casts meet it elsewhere.
    int rayLeaf = -1;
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
    // The world scale the shape was built with, and the transform's worldStamp() when it was
    // last read.
    Vector3 scale{1.0f};
    std::uint64_t scaleStamp = 0;
    bool isTrigger = false;
    std::unique_ptr<MeshStorage> mesh;
    std::unique_ptr<btCollisionShape> shape;
    // Set when the collider stands alone: static, or a trigger.
    std::unique_ptr<btCollisionObject> object;
    CollisionProxy proxy;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The transform's worldStamp() when the pose above was read.
    std::uint64_t poseStamp = 0;
    bool dirty = true;
    // A fixed object in the ray casts' loose list; restless once it has moved in the world,
    // and then kept out of the ray tree.
    bool rayLoose = false;
    bool restless = false;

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
    // Object pose as last written or read, to notice moves from outside, and the
    // transform's worldStamp() at that time.
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t poseStamp = 0;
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

// A broadphase tree node a ray still has to visit, and the distance at which the ray enters it.
struct RayStep {
    const btDbvtNode* node = nullptr;
    btScalar entry = 0.0f;
};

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

    // The fixed objects ray casts walk, and those not in that tree yet: new ones, and ones
    // that move (rayLoose). Without a usable tree, casts take Bullet's own walk.
    RayTree rayTree;
    std::vector<ColliderEntry*> rayLoose;
    // Loose objects that wait to join the tree (not restless).
    int rayWaiting = 0;
    bool rayTreeBuilt = false;
    bool rayTreeUsable = false;
    // Kept between ray casts so a cast allocates nothing.
    std::vector<RayStep> rayStack;
    std::vector<RayTree::Step> rayTreeStack;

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
    // Ray casts' record of fixed objects joining, moving and leaving the world.
    void RayJoined(ColliderEntry& entry);
    void RayMoved(ColliderEntry& entry);
    void RayLeft(ColliderEntry& entry);
    // Rebuilds the ray tree once enough fixed objects have joined since it was built.
    void PrepareRayTree();
    void RebuildRayTree();
    void ClearRayTree();
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 RaycastHit* hit, std::uint32_t layerMask, bool bulletWalk);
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
