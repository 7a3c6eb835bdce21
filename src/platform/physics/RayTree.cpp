/*
 * Turns a list of Bullet collision objects into the four-way tree that ray casts walk, and derives
 * the ray values its boxes are tested with. Build copies each object's box from its broadphase
 * proxy, splits the set top-down into a two-way tree, then collapses that into nodes_ and root_.
 * Leaves hold plain pointers, so an object must be taken out with Remove before it is destroyed if
 * the tree is still to be walked. Boxes stay as they were at build time, and a leaf index holds
 * until the next Build or Clear.
 */
#include "platform/physics/RayTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>
#include <limits>

namespace br {
namespace {

// Node boxes are this much larger than what they hold, so a ray that Bullet's test lets into
// a leaf's volume always gets into every node above it, whatever the rounding.
constexpr btScalar Slack = 1e-3f;
// Where a missing child's box sits: no ray within a world reaches it.
constexpr float Nowhere = 1e30f;

btScalar Area(const btVector3 bounds[2]) {
    const btVector3 size = bounds[1] - bounds[0];
    return 2.0f * (size.x() * size.y() + size.y() * size.z() + size.z() * size.x());
}

void Grow(btVector3 bounds[2], const btVector3 other[2]) {
    bounds[0].setMin(other[0]);
    bounds[1].setMax(other[1]);
}

}  // namespace

// The direction is made unit length, so box distances come out in world units: from (0,0,0) to
// (0,3,4) gives direction (0, 0.6, 0.8) and length 5. An axis the ray does not move along gets a
// large positive inverse instead of a division by zero, and so sign 0.
BroadphaseRay::BroadphaseRay(const btVector3& from, const btVector3& to) : from(from), to(to) {
    btVector3 direction = to - from;
    direction.normalize();
    inverse = btVector3(direction[0] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[0],
                        direction[1] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[1],
                        direction[2] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[2]);
    for (int i = 0; i < 3; ++i) signs[i] = inverse[i] < 0.0f;
    length = direction.dot(to - from);
}

// Objects without a broadphase leaf are left out and keep -1 in the result, which Remove ignores.
std::vector<int> RayTree::Build(const std::vector<btCollisionObject*>& objects) {
    Clear();
    std::vector<int> leafOf(objects.size(), -1);
    std::vector<Item> items;
    items.reserve(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto* proxy = static_cast<const btDbvtProxy*>(objects[i]->getBroadphaseHandle());
        if (!proxy || !proxy->leaf) continue;
        // The volume Bullet holds now, and the bounds it moves to once the object has settled
        // among the fixed objects, so the box holds whichever Bullet keeps later.
        Item item;
        item.box.bounds[0] = proxy->leaf->volume.Mins();
        item.box.bounds[1] = proxy->leaf->volume.Maxs();
        const btVector3 settled[2] = {proxy->m_aabbMin, proxy->m_aabbMax};
        Grow(item.box.bounds, settled);
        item.centre = (item.box.bounds[0] + item.box.bounds[1]) * 0.5f;
        // Sorting reorders the items, so each remembers its place in the caller's list.
        item.input = static_cast<int>(i);
        items.push_back(item);
    }
    // BuildBinary reads its first item unconditionally. Returning here leaves root_ at NoChild,
    // which ends a walk at once.
    if (items.empty()) return leafOf;
    std::vector<Binary> binary;
    // A two-way tree over n leaves has 2n - 1 nodes, at most n - 1 of which become four-way nodes:
    // 5 items make 9 nodes, 4 of them inner.
    binary.reserve(2 * items.size());
    leaves_.reserve(items.size());
    BuildBinary(items, 0, static_cast<int>(items.size()), binary, leafOf, objects);
    nodes_.reserve(binary.size() / 2 + 1);
    // With a single item, root_ is the leaf code itself (~0, or -1) and nodes_ stays empty.
    root_ = Collapse(binary, 0);
    return leafOf;
}

void RayTree::Clear() {
    nodes_.clear();
    leaves_.clear();
    root_ = NoChild;
    removed_ = 0;
}

// The slot is nulled rather than erased, so other leaf indices stay valid; Walk skips null slots.
// Removing a leaf twice counts once.
void RayTree::Remove(int leaf) {
    if (leaf < 0 || leaf >= leafCount() || !leaves_[static_cast<std::size_t>(leaf)]) return;
    leaves_[static_cast<std::size_t>(leaf)] = nullptr;
    ++removed_;
}

// Splits where the summed cost of the two halves, each its surface area times its leaf count,
// is least, trying every split along each axis.
int RayTree::BuildBinary(std::vector<Item>& items, int begin, int end, std::vector<Binary>& nodes,
                         std::vector<int>& leafOf, const std::vector<btCollisionObject*>& objects) {
    const int index = static_cast<int>(nodes.size());
    nodes.emplace_back();
    Box box = items[static_cast<std::size_t>(begin)].box;
    for (int i = begin + 1; i < end; ++i) {
        Grow(box.bounds, items[static_cast<std::size_t>(i)].box.bounds);
    }
    nodes[static_cast<std::size_t>(index)].box = box;
    if (end - begin == 1) {
        const Item& item = items[static_cast<std::size_t>(begin)];
        nodes[static_cast<std::size_t>(index)].leaf = leafCount();
        leafOf[static_cast<std::size_t>(item.input)] = leafCount();
        leaves_.push_back(objects[static_cast<std::size_t>(item.input)]);
        return index;
    }

    const auto first = items.begin() + begin;
    const auto last = items.begin() + end;
    const int count = end - begin;
    // Ties fall back to input order, so sorting again on the winning axis restores exactly the
    // order its split was costed in.
    const auto byAxis = [](int axis) {
        return [axis](const Item& a, const Item& b) {
            return a.centre[axis] < b.centre[axis] ||
                   (a.centre[axis] == b.centre[axis] && a.input < b.input);
        };
    };
    // Entry i is the area around items i to the end. Filling it from the right first lets the
    // left-to-right pass below cost each split without rescanning.
    std::vector<btScalar> rightArea(static_cast<std::size_t>(count));
    btScalar bestCost = std::numeric_limits<btScalar>::infinity();
    int bestAxis = 0;
    // Stands only if no cost compares below infinity; both halves still get at least one item.
    int bestSplit = count / 2;
    for (int axis = 0; axis < 3; ++axis) {
        std::sort(first, last, byAxis(axis));
        Box right = first[count - 1].box;
        for (int i = count - 1; i >= 1; --i) {
            Grow(right.bounds, first[i].box.bounds);
            rightArea[static_cast<std::size_t>(i)] = Area(right.bounds);
        }
        Box left = first[0].box;
        for (int split = 1; split < count; ++split) {
            // Here left covers exactly the first `split` items. Areas 6 and 10 over 1 and 3 items
            // cost 6 + 30 = 36.
            const btScalar cost =
                Area(left.bounds) * static_cast<btScalar>(split) +
                rightArea[static_cast<std::size_t>(split)] * static_cast<btScalar>(count - split);
            if (cost < bestCost) {
                bestCost = cost;
                bestAxis = axis;
                bestSplit = split;
            }
            Grow(left.bounds, first[split].box.bounds);
        }
    }
    // The loop leaves the range sorted on axis 2, so only another winner needs a new sort.
    if (bestAxis != 2) std::sort(first, last, byAxis(bestAxis));
    const int left = BuildBinary(items, begin, begin + bestSplit, nodes, leafOf, objects);
    const int right = BuildBinary(items, begin + bestSplit, end, nodes, leafOf, objects);
    nodes[static_cast<std::size_t>(index)].left = left;
    nodes[static_cast<std::size_t>(index)].right = right;
    return index;
}

// Gathers up to four children under each node by opening the largest inner child in turn.
int RayTree::Collapse(const std::vector<Binary>& binary, int index) {
    const Binary& top = binary[static_cast<std::size_t>(index)];
    // Leaves are coded as complements to stay negative: leaf 0 is -1, leaf 5 is -6.
    if (top.leaf >= 0) return ~top.leaf;
    int children[Width] = {top.left, top.right, -1, -1};
    int count = 2;
    while (count < Width) {
        int open = -1;
        btScalar largest = -1.0f;
        for (int i = 0; i < count; ++i) {
            const Binary& child = binary[static_cast<std::size_t>(children[i])];
            if (child.leaf >= 0) continue;
            const btScalar area = Area(child.box.bounds);
            if (area > largest) {
                largest = area;
                open = i;
            }
        }
        // Only leaves remain, so the node keeps fewer than four children; three items give one
        // node with an empty lane.
        if (open < 0) break;
        const Binary& opened = binary[static_cast<std::size_t>(children[open])];
        children[open] = opened.left;
        children[count++] = opened.right;
    }

    const int node = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    int codes[Width] = {NoChild, NoChild, NoChild, NoChild};
    for (int i = 0; i < count; ++i) codes[i] = Collapse(binary, children[i]);
    // Taken only after the recursion, which appends to nodes_ and could move its elements.
    Node& filled = nodes_[static_cast<std::size_t>(node)];
    for (int i = 0; i < Width; ++i) {
        filled.child[i] = codes[i];
        for (int axis = 0; axis < 3; ++axis) {
            if (i < count) {
                const Box& box = binary[static_cast<std::size_t>(children[i])].box;
                filled.min[axis][i] = box.bounds[0][axis] - Slack;
                filled.max[axis][i] = box.bounds[1][axis] + Slack;
            } else {
                filled.min[axis][i] = Nowhere;
                filled.max[axis][i] = Nowhere;
            }
        }
    }
    return node;
}

}  // namespace br
