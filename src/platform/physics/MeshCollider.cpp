/*
 * Holds triangles behind a shared pointer to const data and hands that pointer out in each shape.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/PhysicsWorld.h"

namespace br {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    auto mesh = std::make_shared<MeshData>();
    mesh->vertices = std::move(vertices);
    mesh->indices = std::move(indices);
    SetMesh(std::move(mesh));
}

void MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh) {
    mesh_ = std::move(mesh);
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    shape.center = center;
    // ColliderShape compares this pointer, not the triangles, so a new MeshData counts as a
    // change.
    shape.mesh = mesh_;
    return shape;
}

}  // namespace br
