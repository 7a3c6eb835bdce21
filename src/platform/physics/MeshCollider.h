#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

namespace br {

// A triangle mesh, for roads and ground. It is meant for static geometry: a mesh collider
// under a Rigidbody is left out of the body. Copies of a template share the triangles.
class MeshCollider final : public Collider {
    BR_COMPONENT(MeshCollider)

public:
    // Sets the triangles in local space: three indices per triangle.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    void SetMesh(std::shared_ptr<const MeshData> mesh);
    const std::shared_ptr<const MeshData>& mesh() const { return mesh_; }

    ColliderShape Shape() const override;

private:
    std::shared_ptr<const MeshData> mesh_;
};

}  // namespace br
