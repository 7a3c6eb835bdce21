#pragma once

// Internal to the physics module: the tree ray casts walk in place of Bullet's tree of fixed
// objects.
#include <utility>
#include <vector>

#include "platform/physics/BulletConvert.h"

namespace br {

// A ray as Bullet's broadphase walk sees it: origin, inverse direction, the sign of each axis
// and the length, computed as btCollisionWorld::rayTest computes them.
struct BroadphaseRay {
    BroadphaseRay(const btVector3& from, const btVector3& to);

    // Whether the ray crosses the box, by Bullet's own test; `distance` is where it enters.
    bool Enters(const btVector3 bounds[2], btScalar& distance) const {
        distance = 1.0f;
        return btRayAabb2(from, inverse, signs, bounds, distance, 0.0f, length);
    }

    btVector3 from;
    btVector3 to;
    btVector3 inverse;
    unsigned int signs[3] = {0, 0, 0};
    btScalar length = 0.0f;
};

// A bounding volume tree over the fixed colliders, for ray casts. Bullet grows its tree of
// fixed objects one insertion at a time, and a track's road and ground, which span the whole
// level, end up deep in it and swell every node above them. This tree is built in one go by
// the surface area heuristic, which keeps such leaves near the root, and each node holds the
// boxes of up to four children side by side so one pass of vector arithmetic tests them all.
// It only narrows the search: node boxes are a millimetre larger than what they hold, and the
// caller tests each leaf it is handed against the volume Bullet's broadphase holds for it,
// exactly as Bullet's own walk would.
class RayTree {
public:
    struct Step {
        int node = 0;
        float entry = 0.0f;
    };

    // Builds the tree over these objects, which must be in a world. Returns the leaf of each
    // object, in the order given.
    std::vector<int> Build(const std::vector<btCollisionObject*>& objects);
    void Clear();
    // The leaf's object no longer takes part.
    void Remove(int leaf);
    int leafCount() const { return static_cast<int>(leaves_.size()); }
    int removedCount() const { return removed_; }

    // Hands `visit` the object of every leaf whose box the ray enters, nearer boxes first,
    // passing over boxes that the ray enters beyond `reach()`.
    template <class Reach, class Visit>
    void Walk(const BroadphaseRay& ray, std::vector<Step>& stack, Reach&& reach,
              Visit&& visit) const;

private:
    using Lanes = float __attribute__((vector_size(16)));
    using Mask = int __attribute__((vector_size(16)));
    static constexpr int Width = 4;
    // A child is a node (>= 0), a leaf (~leaf index) or missing.
    static constexpr int NoChild = -0x7fffffff;

    struct Node {
        // Box of each child, lane by lane; a missing child has a box no ray enters.
        Lanes min[3];
        Lanes max[3];
        int child[Width];
    };
    struct Box {
        btVector3 bounds[2];
    };
    struct Item {
        Box box;
        btVector3 centre;
        int input = 0;
    };
    // A node of the two-way tree the four-way one is collapsed from.
    struct Binary {
        Box box;
        int left = -1;
        int right = -1;
        int leaf = -1;
    };

    int BuildBinary(std::vector<Item>& items, int begin, int end, std::vector<Binary>& nodes,
                    std::vector<int>& leafOf, const std::vector<btCollisionObject*>& objects);
    int Collapse(const std::vector<Binary>& binary, int index);

    std::vector<Node> nodes_;
    std::vector<btCollisionObject*> leaves_;
    // A node, or a single leaf.
    int root_ = NoChild;
    int removed_ = 0;
};

template <class Reach, class Visit>
void RayTree::Walk(const BroadphaseRay& ray, std::vector<Step>& stack, Reach&& reach,
                   Visit&& visit) const {
    if (root_ == NoChild) return;
    // Near and far planes per axis, as Bullet picks them by the ray's signs.
    const int nearX = static_cast<int>(ray.signs[0]), nearY = static_cast<int>(ray.signs[1]),
              nearZ = static_cast<int>(ray.signs[2]);
    const Lanes origin[3] = {Lanes{} + ray.from.x(), Lanes{} + ray.from.y(),
                             Lanes{} + ray.from.z()};
    const Lanes inverse[3] = {Lanes{} + ray.inverse.x(), Lanes{} + ray.inverse.y(),
                              Lanes{} + ray.inverse.z()};
    const Lanes zero{};
    const Lanes length = Lanes{} + ray.length;

    stack.clear();
    stack.push_back({root_, 0.0f});
    while (!stack.empty()) {
        const Step step = stack.back();
        stack.pop_back();
        const float limit = reach();
        if (step.entry > limit) continue;
        if (step.node < 0) {
            if (btCollisionObject* object = leaves_[static_cast<std::size_t>(~step.node)]) {
                visit(object);
            }
            continue;
        }
        const Node& node = nodes_[static_cast<std::size_t>(step.node)];
        const Lanes* planes[2] = {node.min, node.max};
        const Lanes x0 = (planes[nearX][0] - origin[0]) * inverse[0];
        const Lanes x1 = (planes[1 - nearX][0] - origin[0]) * inverse[0];
        const Lanes y0 = (planes[nearY][1] - origin[1]) * inverse[1];
        const Lanes y1 = (planes[1 - nearY][1] - origin[1]) * inverse[1];
        const Lanes z0 = (planes[nearZ][2] - origin[2]) * inverse[2];
        const Lanes z1 = (planes[1 - nearZ][2] - origin[2]) * inverse[2];
        Lanes enter = x0 > y0 ? x0 : y0;
        enter = enter > z0 ? enter : z0;
        enter = enter > zero ? enter : zero;
        Lanes leave = x1 < y1 ? x1 : y1;
        leave = leave < z1 ? leave : z1;
        leave = leave < length ? leave : length;
        const Mask hit = (enter <= leave) & (enter <= (Lanes{} + limit));

        // Children the ray enters, nearest last so it is walked first.
        Step found[Width];
        int count = 0;
        for (int i = 0; i < Width; ++i) {
            if (!hit[i] || node.child[i] == NoChild) continue;
            int at = count++;
            for (; at > 0 && found[at - 1].entry < enter[i]; --at) found[at] = found[at - 1];
            found[at] = {node.child[i], enter[i]};
        }
        for (int i = 0; i < count; ++i) stack.push_back(found[i]);
    }
}

}  // namespace br
