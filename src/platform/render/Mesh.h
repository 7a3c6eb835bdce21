#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace br {

// Triangles in local space: positions, normals, texture coordinates, optional vertex colours
// and indices (three per triangle, clockwise seen from the front as in the engine's
// left-handed space: the cross product of the two edges points along the normal). The
// indices may be split into sub-meshes, one per material of a renderer; without a split the
// whole mesh is one sub-mesh.
class Mesh {
public:
    // A run of indices drawn with one material.
    struct SubMesh {
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    Mesh();
    explicit Mesh(std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& positions() const { return positions_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uvs() const { return uvs_; }
    // Empty when the mesh has no vertex colours (white is used).
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

    // Replaces every array at once; bounds follow the positions.
    void Set(std::vector<Vector3> positions, std::vector<Vector3> normals, std::vector<Vector2> uvs,
             std::vector<std::uint32_t> indices, std::vector<Color> colors = {});
    void SetColors(std::vector<Color> colors);
    // Smooth normals from the triangles, for meshes built without them.
    void RecalculateNormals();

    // Splits the indices into runs; runs past the end are cut back, empty ones dropped.
    void SetSubMeshes(std::vector<SubMesh> subMeshes);
    // At least one: the whole mesh when it was never split.
    std::size_t subMeshCount() const { return subMeshes_.empty() ? 1 : subMeshes_.size(); }
    // Sub-mesh `index`; an index past the last names the last.
    SubMesh subMesh(std::size_t index) const;

    std::size_t vertexCount() const { return positions_.size(); }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    const Bounds& bounds() const { return bounds_; }

    std::uint64_t id() const { return id_; }
    std::uint64_t revision() const { return revision_; }

private:
    void Changed();

    std::string name_;
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    Bounds bounds_;
    std::uint64_t id_ = 0;
    std::uint64_t revision_ = 1;
};

}  // namespace br
