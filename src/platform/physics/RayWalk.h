#pragma once

// Internal to the physics module: one ray's walk over the broadphase.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <cmath>
#include <vector>

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RayTree.h"

namespace br {

// Finds the hit btCollisionWorld::rayTest would report, for a callback that keeps the closest
// hit (a later hit replaces the kept one only when strictly closer), with far less walking.
//
// Bullet tests every leaf of both its broadphase trees that the ray crosses, in its own
// depth-first order, so of two hits at the same distance the one met first in that order
// wins. This walk takes moving objects from Bullet's tree and fixed ones from the RayTree,
// nearer nodes first, and passes over nodes that the ray enters beyond the closest hit so far
// (by a millimetre of slack, so equal hits are still tested). Each leaf is tested against
// Bullet's own volume for it, so it is tested exactly when Bullet's walk would test it; a hit
// equal to the kept one replaces it when Bullet's walk meets its leaf first.
template <class Callback>
class RayWalk {
public:
    RayWalk(PhysicsWorld::Impl& world, const btVector3& from, const btVector3& to,
            Callback& callback)
        : world_(world),
          ray_(from, to),
          fromPose_(btQuaternion::getIdentity(), from),
          toPose_(btQuaternion::getIdentity(), to),
          callback_(callback) {}

    void Run() {
        btDbvtBroadphase& broadphase = *world_.broadphase;
        const auto reach = [this] { return Reach(); };
        // Fixed objects that joined or moved since the tree was built, where Bullet already
        // keeps them among the fixed; those still among the moving are met in that tree.
        for (ColliderEntry* entry : world_.rayLoose) {
            btCollisionObject* object = entry->object.get();
            const auto* proxy = static_cast<const btDbvtProxy*>(object->getBroadphaseHandle());
            if (proxy && proxy->stage == btDbvtBroadphase::STAGECOUNT) Offer(*object);
        }
        world_.rayTree.Walk(ray_, world_.rayTreeStack, reach,
                            [this](btCollisionObject* object) { Offer(*object); });
        WalkBulletTree(broadphase.m_sets[0]);
    }

private:
    // Past this distance along the ray nothing can replace the kept hit.
    btScalar Reach() const {
        constexpr btScalar TieSlack = 1e-3f;
        return callback_.m_closestHitFraction * ray_.length + TieSlack;
    }

    void WalkBulletTree(const btDbvt& tree) {
        std::vector<RayStep>& stack = world_.rayStack;
        stack.clear();
        btScalar distance = 0.0f;
        if (!tree.m_root || !Enters(tree.m_root, distance)) return;
        stack.push_back({tree.m_root, distance});
        while (!stack.empty()) {
            const RayStep step = stack.back();
            stack.pop_back();
            if (step.entry > Reach()) continue;
            const btDbvtNode* node = step.node;
            if (node->isleaf()) {
                auto* proxy = static_cast<btDbvtProxy*>(node->data);
                const auto* mine = ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
                // Fixed objects in the RayTree are met there.
                if (mine && mine->rayLeaf >= 0) continue;
                Test(*proxy);
                continue;
            }
            RayStep near{node->childs[0], 0.0f};
            RayStep far{node->childs[1], 0.0f};
            bool hitNear = Enters(near.node, near.entry);
            bool hitFar = Enters(far.node, far.entry);
            if (!hitNear || (hitFar && far.entry < near.entry)) {
                std::swap(near, far);
                std::swap(hitNear, hitFar);
            }
            if (hitFar) stack.push_back(far);
            if (hitNear) stack.push_back(near);
        }
    }

    bool Enters(const btDbvtNode* node, btScalar& distance) const {
        const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
        return ray_.Enters(bounds, distance);
    }

    // A leaf handed on by the RayTree or the loose list: tested as Bullet's walk tests it.
    void Offer(btCollisionObject& object) {
        auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
        if (!proxy || !proxy->leaf) return;
        btScalar distance = 0.0f;
        if (!Enters(proxy->leaf, distance) || distance > Reach()) return;
        Test(*proxy);
    }

    void Test(btDbvtProxy& proxy) {
        auto* object = static_cast<btCollisionObject*>(proxy.m_clientObject);
        if (!kept_) {
            const btScalar before = callback_.m_closestHitFraction;
            Cast(proxy, *object);
            if (callback_.m_closestHitFraction < before) kept_ = &proxy;
            return;
        }
        // Let an equal hit through, then keep it only if Bullet would have met it first.
        const Callback saved = callback_;
        const btScalar kept = callback_.m_closestHitFraction;
        callback_.m_closestHitFraction = std::nextafter(kept, 2.0f);
        Cast(proxy, *object);
        const btScalar now = callback_.m_closestHitFraction;
        if (now < kept || (now == kept && MetFirstByBullet(proxy, *kept_))) {
            kept_ = &proxy;
        } else {
            callback_ = saved;
        }
    }

    void Cast(btDbvtProxy& proxy, btCollisionObject& object) {
        if (!callback_.needsCollision(&proxy)) return;
        btCollisionWorld::rayTestSingle(fromPose_, toPose_, &object, object.getCollisionShape(),
                                        object.getWorldTransform(), callback_);
    }

    // Whether Bullet's walk reaches a before b: the tree of moving objects before the fixed
    // one, and within a tree the second child of a node before the first.
    static bool MetFirstByBullet(const btDbvtProxy& a, const btDbvtProxy& b) {
        const bool aFixed = a.stage == btDbvtBroadphase::STAGECOUNT;
        const bool bFixed = b.stage == btDbvtBroadphase::STAGECOUNT;
        if (aFixed != bFixed) return bFixed;
        const btDbvtNode* x = a.leaf;
        const btDbvtNode* y = b.leaf;
        if (x == y) return false;
        int depthX = Depth(x);
        int depthY = Depth(y);
        for (; depthX > depthY; --depthX) x = x->parent;
        for (; depthY > depthX; --depthY) y = y->parent;
        if (x == y) return false;  // one contains the other: not two leaves
        while (x->parent != y->parent) {
            x = x->parent;
            y = y->parent;
        }
        return x->parent && x == x->parent->childs[1];
    }

    static int Depth(const btDbvtNode* node) {
        int depth = 0;
        for (; node->parent; node = node->parent) ++depth;
        return depth;
    }

    PhysicsWorld::Impl& world_;
    const BroadphaseRay ray_;
    const btTransform fromPose_;
    const btTransform toPose_;
    Callback& callback_;
    // The leaf of the hit kept so far.
    const btDbvtProxy* kept_ = nullptr;
};

}  // namespace br
