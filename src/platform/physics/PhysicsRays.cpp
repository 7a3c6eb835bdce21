// The ray casts' record of fixed objects, and the ray tree built from it.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"

namespace br {
namespace {

// New fixed objects wait in the loose list until this many have gathered; a level's worth
// arrives at once and is built into the tree at the first cast.
int LooseLimit(int treeLeaves) {
    return 8 + treeLeaves / 16;
}

bool IsFixed(const ColliderEntry& entry) {
    return entry.object && !entry.owner;
}

// Every leaf Bullet keeps among its fixed objects must be a fixed collider, for the ray tree
// and the loose list stand in for that tree entirely.
bool FixedTreeHoldsOnlyFixedColliders(const btDbvt& tree) {
    struct Check : btDbvt::ICollide {
        bool ok = true;
        void Process(const btDbvtNode* leaf) override {
            const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
            const CollisionProxy* mine =
                ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (!mine || mine->kind == ProxyKind::Body || mine->body) ok = false;
        }
    } check;
    if (tree.m_root) btDbvt::enumLeaves(tree.m_root, check);
    return check.ok;
}

}  // namespace

void PhysicsWorld::Impl::RayJoined(ColliderEntry& entry) {
    if (!IsFixed(entry)) return;
    entry.proxy.rayLeaf = -1;
    entry.restless = false;
    if (!entry.rayLoose) {
        entry.rayLoose = true;
        rayLoose.push_back(&entry);
        ++rayWaiting;
    }
}

void PhysicsWorld::Impl::RayMoved(ColliderEntry& entry) {
    if (!IsFixed(entry) || entry.restless) return;
    if (entry.rayLoose) --rayWaiting;
    entry.restless = true;
    if (entry.proxy.rayLeaf >= 0) {
        rayTree.Remove(entry.proxy.rayLeaf);
        entry.proxy.rayLeaf = -1;
    }
    if (!entry.rayLoose) {
        entry.rayLoose = true;
        rayLoose.push_back(&entry);
    }
}

void PhysicsWorld::Impl::RayLeft(ColliderEntry& entry) {
    if (entry.proxy.rayLeaf >= 0) {
        rayTree.Remove(entry.proxy.rayLeaf);
        entry.proxy.rayLeaf = -1;
    }
    if (entry.rayLoose) {
        if (!entry.restless) --rayWaiting;
        entry.rayLoose = false;
        std::erase(rayLoose, &entry);
    }
    entry.restless = false;
}

void PhysicsWorld::Impl::PrepareRayTree() {
    const int limit = LooseLimit(rayTree.leafCount());
    if (!rayTreeBuilt || rayWaiting > limit || rayTree.removedCount() > limit * 4) {
        RebuildRayTree();
    }
}

void PhysicsWorld::Impl::ClearRayTree() {
    for (auto& entry : colliders) RayLeft(*entry);
    rayTree.Clear();
    rayTreeBuilt = false;
    rayTreeUsable = false;
}

void PhysicsWorld::Impl::RebuildRayTree() {
    std::vector<ColliderEntry*> members;
    std::vector<btCollisionObject*> objects;
    std::vector<ColliderEntry*> stillLoose;
    for (auto& owned : colliders) {
        ColliderEntry& entry = *owned;
        entry.proxy.rayLeaf = -1;
        if (!IsFixed(entry) || !entry.object->getBroadphaseHandle()) continue;
        if (entry.restless) {
            stillLoose.push_back(&entry);
            continue;
        }
        entry.rayLoose = false;
        members.push_back(&entry);
        objects.push_back(entry.object.get());
    }
    const std::vector<int> leaves = rayTree.Build(objects);
    for (std::size_t i = 0; i < members.size(); ++i) members[i]->proxy.rayLeaf = leaves[i];
    for (ColliderEntry* entry : stillLoose) entry->rayLoose = true;
    rayLoose = std::move(stillLoose);
    rayWaiting = 0;
    rayTreeBuilt = true;
    rayTreeUsable = FixedTreeHoldsOnlyFixedColliders(broadphase->m_sets[1]);
}

}  // namespace br
