/*
 * Keeps the registered colliders, rigidbodies and wheels and mirrors them into a Bullet world that
 * is built by the first Sync and torn down when the scene unloads. Registering and unregistering
 * change the records and set dirty flags, which Sync later turns into shapes, objects and bodies.
 * Each fixed step runs Sync, copies velocities and forces in, applies the wheels, steps Bullet and
 * copies poses back before contacts are delivered. Solid primitives under a rigidbody become
 * children of its compound, while triggers and unowned colliders get their own object. Bullet
 * holds raw pointers into the entries, so the order of removing and freeing matters.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace br {

using bullet::FromBt;
using bullet::ToBt;

namespace {

PhysicsWorld* instance = nullptr;

// Which pairs of objects may touch: the layer table, triggers, and static objects that
// never meet each other.
bool ShouldTouch(const CollisionProxy& a, const CollisionProxy& b) {
    const bool aTrigger = a.kind == ProxyKind::Trigger;
    const bool bTrigger = b.kind == ProxyKind::Trigger;
    if (aTrigger && bTrigger) return false;
    if (a.body && a.body == b.body) return false;
    if (!a.body && !b.body) return false;
    if (physics_detail::LayersIgnore(a.layer, b.layer)) return false;
    if (!aTrigger && !bTrigger) {
        // A solid pair needs one side that the solver can move, so a kinematic body against a wall
        // is dropped. Triggers skip this test, and a kinematic body can still set them off.
        const bool aDynamic = a.kind == ProxyKind::Body && !a.body->kinematic;
        const bool bDynamic = b.kind == ProxyKind::Body && !b.body->kinematic;
        if (!aDynamic && !bDynamic) return false;
    }
    return true;
}

// With a filter set, Bullet asks it instead of comparing its own group and mask bits, and only
// when a pair is about to form. An existing pair is not asked about again, which is why Sync takes
// objects out and puts them back after a layer table change.
struct LayerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = ProxyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const auto* b = ProxyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return a && b && ShouldTouch(*a, *b);
    }
};

Vector3 Abs(const Vector3& v) {
    return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

// Bullet reads the triangle data through raw pointers, so one index outside the vertices would
// read past the array. Five indices are refused too, since they do not make whole triangles.
bool ValidMesh(const MeshData& mesh) {
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) return false;
    const int count = static_cast<int>(mesh.vertices.size());
    return std::all_of(mesh.indices.begin(), mesh.indices.end(),
                       [count](int i) { return i >= 0 && i < count; });
}

}  // namespace

CollisionProxy* ProxyOf(const btCollisionObject* object) {
    return object ? static_cast<CollisionProxy*>(object->getUserPointer()) : nullptr;
}

// Decides whether a collider gets a collision object of its own. A trigger box under a body does;
// a solid box there does not, as RebuildBody makes it a compound child. A mesh under a body gets
// neither and takes no part in the simulation.
bool ColliderEntry::Standalone() const {
    return shape && (isTrigger || !owner) && !(owner && shapeKey.kind == ColliderShape::Kind::Mesh);
}

// ---- the singleton ----

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    if (!instance) {
        // Lives for the process, so components torn down late never outlive it.
        instance = new PhysicsWorld();
    }
    return *instance;
}

PhysicsWorld* PhysicsWorld::Existing() {
    return instance;
}

Rigidbody* PhysicsWorld::OwnerOf(const Collider& collider) {
    if (!instance) return nullptr;
    Impl& impl = *instance->impl_;
    // A pending membership change would leave the cached owner out of date. A collider that is not
    // registered has no cached owner, so its parents are searched instead.
    if (impl.membershipDirty) impl.RecomputeOwners();
    auto it = impl.colliderIndex.find(&collider);
    if (it != impl.colliderIndex.end()) return it->second->owner;
    return impl.FindOwner(collider.gameObject());
}

Rigidbody* PhysicsWorld::OwnerOf(const WheelCollider& wheel) {
    if (!instance) return nullptr;
    return instance->impl_->FindOwner(wheel.gameObject());
}

void PhysicsWorld::Register(Collider& collider) {
    Impl& impl = *impl_;
    if (impl.colliderIndex.count(&collider)) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->ref = Ref<Collider>(&collider);
    entry->owner = impl.FindOwner(collider.gameObject());
    if (BodyEntry* body = impl.BodyOf(entry->owner)) body->dirty = true;
    impl.colliderIndex[&collider] = entry.get();
    impl.colliders.push_back(std::move(entry));
    impl.structureDirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    Impl& impl = *impl_;
    auto it = impl.colliderIndex.find(&collider);
    if (it == impl.colliderIndex.end()) return;
    ColliderEntry* entry = it->second;
    // The entry owns the shape, and the body's compound points at it without owning it. Both the
    // object and the compound child have to go before the erase below frees the shape.
    impl.RemoveStandalone(*entry);
    if (BodyEntry* body = impl.BodyOf(entry->owner)) {
        if (body->compound && entry->shape) body->compound->removeChildShape(entry->shape.get());
        body->dirty = true;
    }
    impl.colliderIndex.erase(it);
    std::erase_if(impl.colliders, [entry](const auto& e) { return e.get() == entry; });
    impl.structureDirty = true;
}

bool PhysicsWorld::IsRegistered(const Collider& collider) const {
    return impl_->colliderIndex.count(&collider) > 0;
}

void PhysicsWorld::Register(Rigidbody& rigidbody) {
    Impl& impl = *impl_;
    if (impl.bodyIndex.count(&rigidbody)) return;
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = &rigidbody;
    entry->ref = Ref<Rigidbody>(&rigidbody);
    entry->proxy.kind = ProxyKind::Body;
    entry->proxy.body = entry.get();
    impl.bodyIndex[&rigidbody] = entry.get();
    impl.bodies.push_back(std::move(entry));
    // Colliders and wheels already registered further down the hierarchy may belong to this body
    // now, so owners are worked out again.
    impl.membershipDirty = true;
    impl.structureDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& rigidbody) {
    Impl& impl = *impl_;
    auto it = impl.bodyIndex.find(&rigidbody);
    if (it == impl.bodyIndex.end()) return;
    BodyEntry* entry = it->second;
    // Colliders riding on this body become static (or find another body) at the next sync.
    for (auto& collider : impl.colliders) {
        if (collider->owner != &rigidbody) continue;
        impl.RemoveStandalone(*collider);
        collider->owner = nullptr;
        collider->proxy.body = nullptr;
        collider->dirty = true;
    }
    if (entry->body && impl.world) impl.world->removeRigidBody(entry->body.get());
    impl.bodyIndex.erase(it);
    std::erase_if(impl.bodies, [entry](const auto& e) { return e.get() == entry; });
    for (WheelEntry& wheel : impl.wheels) {
        if (wheel.owner == &rigidbody) wheel.owner = nullptr;
    }
    impl.membershipDirty = true;
    impl.structureDirty = true;
}

void PhysicsWorld::Register(WheelCollider& wheel) {
    Impl& impl = *impl_;
    for (const WheelEntry& entry : impl.wheels) {
        if (entry.wheel == &wheel) return;
    }
    impl.wheels.push_back({&wheel, impl.FindOwner(wheel.gameObject())});
    // RecomputeOwners counts the wheels on each body afresh, and StepWheel divides the mass that
    // each wheel can stop by that count.
    impl.membershipDirty = true;
}

void PhysicsWorld::Unregister(WheelCollider& wheel) {
    std::erase_if(impl_->wheels, [&wheel](const WheelEntry& e) { return e.wheel == &wheel; });
    impl_->membershipDirty = true;
}

void PhysicsWorld::OnLayerTableChanged() {
    impl_->refilter = true;
    impl_->structureDirty = true;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    impl_->gravity = gravity;
    // RebuildBody switches Bullet's world gravity off for each body and ApplyMass gives it its
    // own, so a new value arrives through a rebuild and not through the world.
    for (auto& body : impl_->bodies) body->dirty = true;
    impl_->structureDirty = true;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           RaycastHit* hit, std::uint32_t layerMask) {
    return impl_->Raycast(origin, direction, maxDistance, hit, layerMask, /*bulletWalk=*/false);
}

bool PhysicsWorld::RaycastByBulletWalk(const Vector3& origin, const Vector3& direction,
                                       float maxDistance, RaycastHit* hit,
                                       std::uint32_t layerMask) {
    return impl_->Raycast(origin, direction, maxDistance, hit, layerMask, /*bulletWalk=*/true);
}

// The entries stay registered and are marked dirty, so the next Sync builds a new world from
// whatever is still there.
void PhysicsWorld::OnSceneUnloading() {
    impl_->DestroyWorld();
}

void PhysicsWorld::OnEngineReset() {
    impl_->contactGraceSteps = DefaultContactGraceSteps;
}

void PhysicsWorld::SetContactGraceSteps(int steps) {
    impl_->contactGraceSteps = std::max(0, steps);
}

int PhysicsWorld::contactGraceSteps() const {
    return impl_->contactGraceSteps;
}

void PhysicsWorld::OnFixedStep(float dt) {
    Impl& impl = *impl_;
    // Returning before Sync is what lets the later steps use world without a test: past this point
    // EnsureWorld has run. Wheels alone do not start a step, since a wheel without a body applies
    // no force.
    if (impl.colliders.empty() && impl.bodies.empty()) return;
    impl.Sync();
    impl.PushBodies(dt);
    impl.StepWheels(dt);
    // Zero substeps makes Bullet take a single step of length dt, without gathering time on a
    // clock of its own; the caller decides how often a fixed step happens.
    impl.world->stepSimulation(dt, 0, dt);
    impl.PullBodies(dt);
    impl.Deliver(impl.CollectContacts());
}

// ---- Impl: world lifetime ----

PhysicsWorld::Impl::~Impl() {
    DestroyWorld();
}

void PhysicsWorld::Impl::EnsureWorld() {
    if (world) return;
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                      solver.get(), configuration.get());
    filter = std::make_unique<LayerFilter>();
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    world->setGravity(ToBt(gravity));
    // Static objects sleep and are refreshed only when they move.
    world->setForceUpdateAllAabbs(false);
    for (auto& entry : colliders) entry->dirty = true;
    for (auto& entry : bodies) entry->dirty = true;
    structureDirty = true;
}

void PhysicsWorld::Impl::DestroyWorld() {
    for (auto& entry : colliders) {
        RemoveStandalone(*entry);
        entry->dirty = true;
    }
    for (auto& entry : bodies) {
        if (entry->body && world) world->removeRigidBody(entry->body.get());
        entry->body.reset();
        entry->compound.reset();
        entry->children.clear();
        entry->dirty = true;
    }
    ClearRayTree();
    triggerPairs.clear();
    collisionPairs.clear();
    // The world works through the filter, solver, broadphase and dispatcher without owning them,
    // and its destructor still uses some of them, so it has to go first.
    world.reset();
    filter.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    configuration.reset();
    structureDirty = true;
}

// ---- Impl: registry upkeep ----

Rigidbody* PhysicsWorld::Impl::FindOwner(const GameObject* object) const {
    // Walks from the object itself up to the root, so the nearest registered rigidbody wins. One
    // that sits on an object but is not in bodyIndex is passed over, and the search goes on
    // upwards.
    for (const GameObject* o = object; o;) {
        for (Rigidbody* body : o->GetComponents<Rigidbody>()) {
            if (bodyIndex.count(body)) return body;
        }
        const Transform* parent = o->transform()->parent();
        o = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

BodyEntry* PhysicsWorld::Impl::BodyOf(const Rigidbody* rigidbody) const {
    if (!rigidbody) return nullptr;
    auto it = bodyIndex.find(rigidbody);
    return it == bodyIndex.end() ? nullptr : it->second;
}

void PhysicsWorld::Impl::RecomputeOwners() {
    membershipDirty = false;
    for (auto& entry : colliders) {
        Rigidbody* owner = FindOwner(entry->collider->gameObject());
        if (owner == entry->owner) continue;
        // The collider may change from an object of its own to a compound child or back, so the
        // old object goes now. The body it leaves and the body it joins are both marked for a new
        // compound.
        RemoveStandalone(*entry);
        if (BodyEntry* old = BodyOf(entry->owner)) old->dirty = true;
        if (BodyEntry* now = BodyOf(owner)) now->dirty = true;
        entry->owner = owner;
        entry->dirty = true;
        structureDirty = true;
    }
    for (auto& body : bodies) body->wheelCount = 0;
    for (WheelEntry& wheel : wheels) {
        wheel.owner = FindOwner(wheel.wheel->gameObject());
        if (BodyEntry* body = BodyOf(wheel.owner)) ++body->wheelCount;
    }
}

// ---- Impl: sync from our components to Bullet ----

void PhysicsWorld::Impl::Sync() {
    EnsureWorld();
    if (membershipDirty) RecomputeOwners();
    // Colliders come before bodies: SyncCollider can mark its owner dirty, and SyncBody then
    // rebuilds that compound in the same pass.
    for (auto& entry : colliders) SyncCollider(*entry);
    for (auto& entry : bodies) SyncBody(*entry);
    if (refilter) {
        refilter = false;
        for (auto& entry : colliders) {
            if (entry->object) {
                world->removeCollisionObject(entry->object.get());
                world->addCollisionObject(entry->object.get());
            }
        }
        for (auto& entry : bodies) ReaddBody(*entry);
    }
    // Cleared last because EnsureWorld and RecomputeOwners can set it again during this very pass.
    structureDirty = false;
}

void PhysicsWorld::Impl::BuildShape(ColliderEntry& entry, const ColliderShape& shape,
                                    const Vector3& scale) {
    entry.shape.reset();
    entry.mesh.reset();
    // Stored before the shape is built, so a mesh that fails is not tried and logged again until
    // the collider changes or is marked dirty.
    entry.shapeKey = shape;
    entry.scale = scale;
    const float maxScale = std::max({scale.x, scale.y, scale.z});
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            // size is the full extent and Bullet wants half of it: size (2, 1, 4) at scale (1, 2,
            // 1) gives (1, 1, 2).
            entry.shape = std::make_unique<btBoxShape>(ToBt(Abs(shape.size) * scale * 0.5f));
            break;
        case ColliderShape::Kind::Sphere:
            entry.shape = std::make_unique<btSphereShape>(std::fabs(shape.radius) * maxScale);
            break;
        case ColliderShape::Kind::Capsule: {
            const float radius = std::fabs(shape.radius) * maxScale;
            const float axisScale = shape.axis == 0 ? scale.x : shape.axis == 2 ? scale.z : scale.y;
            // height runs from tip to tip, while Bullet wants only the part between the caps.
            // Height 2 with radius 0.5 leaves 1; height 0.6 would leave -0.4 and is held at 0,
            // which makes a sphere.
            const float cylinder =
                std::max(0.0f, std::fabs(shape.height) * axisScale - 2.0f * radius);
            if (shape.axis == 0) {
                entry.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
            } else if (shape.axis == 2) {
                entry.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            } else {
                entry.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
            }
            break;
        }
        case ColliderShape::Kind::Mesh: {
            if (!shape.mesh || !ValidMesh(*shape.mesh)) {
                Log::Errorf("mesh collider on \"{}\" has no valid triangles; it is left out",
                            entry.collider->gameObject()->Path());
                return;
            }
            auto storage = std::make_unique<MeshStorage>();
            storage->vertices.reserve(shape.mesh->vertices.size() * 3);
            for (const Vector3& v : shape.mesh->vertices) {
                storage->vertices.push_back(v.x * scale.x);
                storage->vertices.push_back(v.y * scale.y);
                storage->vertices.push_back(v.z * scale.z);
            }
            // btTriangleIndexVertexArray keeps pointers and copies nothing, so the scaled vertices
            // and the indices must live as long as the shape. Both vectors are filled before their
            // addresses are taken, since growing them later could move the data.
            storage->indices = shape.mesh->indices;
            storage->array = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(storage->indices.size() / 3), storage->indices.data(),
                static_cast<int>(3 * sizeof(int)), static_cast<int>(shape.mesh->vertices.size()),
                storage->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
            entry.shape = std::make_unique<btBvhTriangleMeshShape>(storage->array.get(), true);
            entry.mesh = std::move(storage);
            break;
        }
    }
}

void PhysicsWorld::Impl::SyncCollider(ColliderEntry& entry) {
    Collider& collider = *entry.collider;
    const ColliderShape shape = collider.Shape();
    const Transform* t = collider.transform();
    // The world scale can only differ from the one the shape was built with after a change.
    const std::uint64_t stamp = t->worldStamp();
    const Vector3 scale = stamp == entry.scaleStamp ? entry.scale : Abs(t->lossyScale());
    entry.scaleStamp = stamp;
    const int layer = collider.gameObject()->layer();
    const bool shapeChanged = entry.dirty || shape != entry.shapeKey || scale != entry.scale;
    if (shapeChanged || collider.isTrigger != entry.isTrigger || layer != entry.proxy.layer) {
        // The old object and the old compound child must let go of the shape before BuildShape
        // frees it. The shape itself is kept when only the trigger flag or the layer has changed.
        RemoveStandalone(entry);
        if (BodyEntry* body = BodyOf(entry.owner)) {
            if (body->compound && entry.shape) body->compound->removeChildShape(entry.shape.get());
            body->dirty = true;
        }
        if (shapeChanged) BuildShape(entry, shape, scale);
        entry.isTrigger = collider.isTrigger;
        entry.proxy.layer = layer;
        entry.dirty = false;
        if (entry.Standalone()) AddStandalone(entry);
        return;
    }
    if (entry.object && stamp != entry.poseStamp) UpdateStandalonePose(entry);
}

void PhysicsWorld::Impl::AddStandalone(ColliderEntry& entry) {
    BodyEntry* body = BodyOf(entry.owner);
    entry.proxy.kind = entry.isTrigger ? ProxyKind::Trigger : ProxyKind::Static;
    entry.proxy.collider = entry.collider;
    entry.proxy.body = body;
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setCollisionShape(entry.shape.get());
    entry.object->setUserPointer(&entry.proxy);
    int flags = entry.object->getCollisionFlags();
    if (entry.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    entry.object->setCollisionFlags(flags);
    entry.object->setFriction(0.6f);
    // NaN compares unequal to everything, so the pose test in UpdateStandalonePose cannot skip the
    // first placement.
    entry.position = Vector3(std::nanf(""));
    entry.poseStamp = 0;
    // Placed before it joins the world: without a broadphase handle the placement does not reach
    // RayMoved, which would mark a new fixed collider as restless.
    UpdateStandalonePose(entry);
    world->addCollisionObject(entry.object.get());
    // Riding triggers follow their body every step; static objects sleep until moved.
    entry.object->forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world->updateSingleAabb(entry.object.get());
    RayJoined(entry);
}

void PhysicsWorld::Impl::RemoveStandalone(ColliderEntry& entry) {
    RayLeft(entry);
    if (entry.object && world) world->removeCollisionObject(entry.object.get());
    entry.object.reset();
}

void PhysicsWorld::Impl::UpdateStandalonePose(ColliderEntry& entry) {
    const Transform* t = entry.collider->transform();
    const std::uint64_t stamp = t->worldStamp();
    if (stamp == entry.poseStamp) return;
    entry.poseStamp = stamp;
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    // A new stamp does not have to mean a new pose. Stopping here avoids a bounds refresh and also
    // RayMoved, which takes a fixed collider out of the ray tree and keeps it loose until it is
    // added anew.
    if (position == entry.position && rotation == entry.rotation) return;
    entry.position = position;
    entry.rotation = rotation;
    // The center is scaled, then turned: center (0, 1, 0) at scale 2 with no rotation puts the
    // shape 2 units above the transform.
    const Vector3 offset = rotation * (entry.shapeKey.center * entry.scale);
    entry.object->setWorldTransform(ToBt(position + offset, rotation));
    if (world && entry.object->getBroadphaseHandle()) {
        world->updateSingleAabb(entry.object.get());
        RayMoved(entry);
    }
}

void PhysicsWorld::Impl::SyncBody(BodyEntry& entry) {
    Rigidbody& rb = *entry.rigidbody;
    if (entry.dirty || !entry.body) {
        RebuildBody(entry);
        return;
    }
    const int layer = rb.gameObject()->layer();
    if (rb.isKinematic != entry.kinematic || layer != entry.proxy.layer) {
        if (rb.isKinematic) {
            rb.velocity_ = Vector3(0.0f);
            rb.angularVelocity_ = Vector3(0.0f);
        }
        entry.kinematic = rb.isKinematic;
        entry.proxy.layer = layer;
        ApplyMass(entry);
        // ShouldTouch looks at the layer and at kinematic, but existing pairs are not asked about
        // again, so the body leaves the world and returns. A change of mass or gravity alone does
        // not need this.
        ReaddBody(entry);
    } else if (rb.mass != entry.mass || rb.useGravity != entry.gravity) {
        ApplyMass(entry);
    }
    const Transform* t = rb.transform();
    const std::uint64_t stamp = t->worldStamp();
    if (stamp == entry.poseStamp) return;
    entry.poseStamp = stamp;
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    if (position != entry.position || rotation != entry.rotation) {
        // Moved from outside (placed at a marker, reset, or kinematic): follow the transform.
        entry.position = position;
        entry.rotation = rotation;
        const btTransform pose = ToBt(position + rotation * entry.centerOfMass, rotation);
        entry.body->setWorldTransform(pose);
        entry.body->setInterpolationWorldTransform(pose);
        world->updateSingleAabb(entry.body.get());
    }
}

void PhysicsWorld::Impl::RebuildBody(BodyEntry& entry) {
    Rigidbody& rb = *entry.rigidbody;
    if (entry.body) world->removeRigidBody(entry.body.get());
    entry.body.reset();
    entry.compound = std::make_unique<btCompoundShape>();
    entry.children.clear();

    const Transform* t = rb.transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    const Quaternion inverse = glm::inverse(rotation);
    entry.centerOfMass = rb.centerOfMass();
    for (auto& collider : colliders) {
        ColliderEntry& c = *collider;
        if (c.owner != &rb || c.isTrigger || !c.shape) continue;
        if (c.shapeKey.kind == ColliderShape::Kind::Mesh) continue;
        const Transform* ct = c.collider->transform();
        const Vector3 worldCenter = ct->TransformPoint(c.shapeKey.center);
        // Bullet puts a body's origin at its center of mass, so child poses are measured from
        // there. With the body at (10, 0, 0), unrotated, its center of mass at (0, 1, 0) and a
        // collider centered at (10, 3, 0), local is (0, 2, 0).
        const Vector3 local = inverse * (worldCenter - position) - entry.centerOfMass;
        const Quaternion localRotation = inverse * ct->rotation();
        entry.compound->addChildShape(ToBt(local, localRotation), c.shape.get());
        entry.children.push_back(c.collider);
    }
    entry.kinematic = rb.isKinematic;
    entry.proxy.layer = rb.gameObject()->layer();

    // The mass of 1 is only a start value that ApplyMass replaces below. No motion state is given,
    // because SyncBody and PullBodies write and read the body's transform directly.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, entry.compound.get());
    entry.body = std::make_unique<btRigidBody>(info);
    entry.body->setUserPointer(&entry.proxy);
    entry.body->setFriction(0.6f);
    entry.body->setRestitution(0.0f);
    // PullBodies applies the drag, so Bullet's own damping has to stay at zero or motion would be
    // slowed twice.
    entry.body->setDamping(0.0f, 0.0f);
    entry.body->setFlags(entry.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Sleep follows the rigidbody's sleeping_ flag, so Bullet must not put the body to rest by
    // itself.
    entry.body->forceActivationState(DISABLE_DEACTIVATION);
    // Fast buses should not pass through thin barriers in one step.
    entry.body->setCcdMotionThreshold(0.5f);
    // The swept test starts once a step moves the body more than 0.5 units, which at a dt of 0.02
    // is 25 units per second. Slower bodies rely on the ordinary contact test.
    entry.body->setCcdSweptSphereRadius(0.2f);
    ApplyMass(entry);
    entry.position = position;
    entry.rotation = rotation;
    entry.poseStamp = t->worldStamp();
    const btTransform pose = ToBt(position + rotation * entry.centerOfMass, rotation);
    entry.body->setWorldTransform(pose);
    entry.body->setInterpolationWorldTransform(pose);
    entry.body->setLinearVelocity(ToBt(rb.velocity_));
    entry.body->setAngularVelocity(ToBt(rb.angularVelocity_));
    // Added last, as the collision filter reads the proxy's layer and the kinematic state while
    // pairs form.
    world->addRigidBody(entry.body.get());
    entry.dirty = false;

    // Triggers riding on this body point at the new entry.
    for (auto& collider : colliders) {
        if (collider->owner == &rb && collider->object) collider->proxy.body = &entry;
    }
}

void PhysicsWorld::Impl::ReaddBody(BodyEntry& entry) {
    if (!entry.body) return;
    world->removeRigidBody(entry.body.get());
    world->addRigidBody(entry.body.get());
}

void PhysicsWorld::Impl::ApplyMass(BodyEntry& entry) {
    Rigidbody& rb = *entry.rigidbody;
    entry.mass = rb.mass;
    entry.gravity = rb.useGravity;
    btRigidBody& body = *entry.body;
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (entry.kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Mass 0 tells Bullet that the body cannot be pushed. That is also why a dynamic body's
        // mass is held at 1e-4 or more below: a plain 0 would freeze it.
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    } else {
        body.setCollisionFlags(flags);
        const float mass = std::max(rb.mass, 1e-4f);
        // A body without shapes gets the inertia of a solid unit cube, mass / 6 on each axis, so
        // torque still has something to work against; a mass of 1200 gives 200.
        btVector3 inertia(mass / 6.0f, mass / 6.0f, mass / 6.0f);
        if (entry.compound && entry.compound->getNumChildShapes() > 0) {
            entry.compound->calculateLocalInertia(mass, inertia);
        }
        body.setMassProps(mass, inertia);
    }
    body.updateInertiaTensor();
    body.setGravity(rb.useGravity && !entry.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
}

// ---- Impl: the step ----

void PhysicsWorld::Impl::PushBodies(float /*dt*/) {
    for (auto& entry : bodies) {
        Rigidbody& rb = *entry->rigidbody;
        btRigidBody& body = *entry->body;
        if (entry->kinematic) {
            rb.force_ = rb.torque_ = Vector3(0.0f);
            rb.velocity_ = rb.angularVelocity_ = Vector3(0.0f);
            entry->preStepVelocity = Vector3(0.0f);
            continue;
        }
        if (rb.sleeping_) {
            rb.velocity_ = rb.angularVelocity_ = Vector3(0.0f);
            // The pose is saved so that PullBodies can undo whatever the step does to a sleeping
            // body, such as gravity or a push from another body.
            entry->sleepPosition = entry->position;
            entry->sleepRotation = entry->rotation;
        }
        entry->preStepVelocity = rb.velocity_;
        body.setLinearVelocity(ToBt(rb.velocity_));
        body.setAngularVelocity(ToBt(rb.angularVelocity_));
        body.applyCentralForce(ToBt(rb.force_));
        body.applyTorque(ToBt(rb.torque_));
        rb.force_ = rb.torque_ = Vector3(0.0f);
    }
}

void PhysicsWorld::Impl::PullBodies(float dt) {
    for (auto& entry : bodies) {
        Rigidbody& rb = *entry->rigidbody;
        btRigidBody& body = *entry->body;
        if (entry->kinematic) continue;
        Transform* t = rb.transform();
        if (rb.sleeping_) {
            // A sleeping body holds its pose until something wakes it.
            const btTransform pose =
                ToBt(entry->sleepPosition + entry->sleepRotation * entry->centerOfMass,
                     entry->sleepRotation);
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
            body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
            continue;
        }
        // Drag is ours: v / (1 + drag * dt) every step.
        const Vector3 velocity = FromBt(body.getLinearVelocity()) / (1.0f + rb.drag * dt);
        // Dividing slows the spin without reversing it, however large the drag: 10 at a drag of
        // 0.5 and a dt of 0.02 becomes about 9.9.
        const Vector3 spin = FromBt(body.getAngularVelocity()) / (1.0f + rb.angularDrag * dt);
        body.setLinearVelocity(ToBt(velocity));
        body.setAngularVelocity(ToBt(spin));
        rb.velocity_ = velocity;
        rb.angularVelocity_ = spin;

        const btTransform& pose = body.getWorldTransform();
        const Quaternion rotation = glm::normalize(FromBt(pose.getRotation()));
        // Bullet's origin is the center of mass, so the rotated offset is taken off again to get
        // the transform's position, the reverse of what SyncBody and RebuildBody add.
        const Vector3 position = FromBt(pose.getOrigin()) - rotation * entry->centerOfMass;
        t->SetPositionAndRotation(position, rotation);
        // Read back from the transform instead of using the values written, so any rounding it
        // adds is recorded too and SyncBody does not take this step's own write for a move from
        // outside.
        entry->position = t->position();
        entry->rotation = t->rotation();
        entry->poseStamp = t->worldStamp();
    }
    // Bullet refreshes bounds before it integrates; refresh them again so queries after the
    // step see where bodies are now.
    world->updateAabbs();
    // Triggers riding on a body follow once its transform has moved; any earlier they would take
    // the pose from before the step. Objects without an owner wait for the next Sync.
    for (auto& entry : colliders) {
        if (entry->object && entry->owner) UpdateStandalonePose(*entry);
    }
}

}  // namespace br
