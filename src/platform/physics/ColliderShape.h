#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace br {

// Triangles of a mesh collider in the collider object's local space.
struct MeshData {
    std::vector<Vector3> vertices;
    // Three entries per triangle, each an index into vertices.
    std::vector<int> indices;
};

// A collider's geometry in its object's local space, before scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    Vector3 center{0.0f};
    // Box: full edge lengths.
    Vector3 size{1.0f};
    // Sphere and capsule.
    float radius = 0.5f;
    // Capsule: total height including both caps, along `axis` (0 x, 1 y, 2 z).
    float height = 2.0f;
    int axis = 1;
    std::shared_ptr<const MeshData> mesh;

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace br
