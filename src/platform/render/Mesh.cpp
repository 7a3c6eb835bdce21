/*
 * Keeps a mesh's arrays consistent for drawing: Set evens out the attribute arrays and drops bad
 * triangles, and the later edits build on that. Each edit of geometry, colours or sub-meshes
 * raises the revision, so a holder of derived data can tell that it is stale. Set also clears the
 * sub-meshes, so SetSubMeshes has to come after it.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace br {
namespace {
// Atomic, so meshes constructed on several threads still draw different ids; counting starts at 1,
// which leaves 0 unused.
std::atomic<std::uint64_t> nextMeshId{1};
}

Mesh::Mesh() : id_(nextMeshId++) {}

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(nextMeshId++) {}

void Mesh::Set(std::vector<Vector3> positions, std::vector<Vector3> normals,
               std::vector<Vector2> uvs, std::vector<std::uint32_t> indices,
               std::vector<Color> colors) {
    positions_ = std::move(positions);
    normals_ = std::move(normals);
    uvs_ = std::move(uvs);
    indices_ = std::move(indices);
    colors_ = std::move(colors);
    // Missing arrays are filled so every vertex has every attribute.
    normals_.resize(positions_.size(), Vector3(0.0f, 1.0f, 0.0f));
    uvs_.resize(positions_.size(), Vector2(0.0f));
    if (!colors_.empty()) colors_.resize(positions_.size(), Color{});
    // Whole triangles only, and none that points past the vertices (a GPU would read garbage).
    indices_.resize(indices_.size() / 3 * 3);
    std::vector<std::uint32_t> kept;
    kept.reserve(indices_.size());
    for (std::size_t i = 0; i < indices_.size(); i += 3) {
        if (indices_[i] < positions_.size() && indices_[i + 1] < positions_.size() &&
            indices_[i + 2] < positions_.size()) {
            kept.insert(kept.end(), indices_.begin() + i, indices_.begin() + i + 3);
        }
    }
    indices_ = std::move(kept);
    // The old runs refer to the former indices, so the mesh goes back to being one sub-mesh.
    subMeshes_.clear();
    Changed();
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
    std::vector<SubMesh> kept;
    for (SubMesh run : subMeshes) {
        if (run.firstIndex >= indices_.size()) continue;
        // The check above keeps the subtraction from wrapping. With 12 indices, a run from 4
        // asking for 100 gets min(100, 8) = 8, cut to 6.
        run.indexCount = std::min(run.indexCount, indices_.size() - run.firstIndex) / 3 * 3;
        if (run.indexCount > 0) kept.push_back(run);
    }
    subMeshes_ = std::move(kept);
    ++revision_;
}

Mesh::SubMesh Mesh::subMesh(std::size_t index) const {
    if (subMeshes_.empty()) return SubMesh{0, indices_.size()};
    return subMeshes_[std::min(index, subMeshes_.size() - 1)];
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    if (!colors_.empty()) colors_.resize(positions_.size(), Color{});
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(positions_.size(), Vector3(0.0f));
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const std::uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        if (a >= positions_.size() || b >= positions_.size() || c >= positions_.size()) continue;
        // Left unnormalised: its length is twice the triangle's area, so larger triangles weigh
        // more in the sum.
        const Vector3 n = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    }
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const float length = glm::length(sums[i]);
        // A vertex in no triangle, or whose sum cancels out, points up instead of dividing by
        // zero.
        normals_[i] = length > 1e-8f ? sums[i] / length : Vector3(0.0f, 1.0f, 0.0f);
    }
    Changed();
}

void Mesh::Changed() {
    if (positions_.empty()) {
        bounds_ = Bounds{};
    } else {
        Vector3 lo = positions_.front(), hi = positions_.front();
        for (const Vector3& p : positions_) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        bounds_ = Bounds::FromMinMax(lo, hi);
    }
    ++revision_;
}

}  // namespace br
