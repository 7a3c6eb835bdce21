#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderStats.h"

namespace br {

class Frustum;
class Material;
class Mesh;
class MeshRenderer;

// The renderers a camera sees this frame, culled and grouped by mesh, sub-mesh and material
// so a backend can draw each group in one instanced call. A renderer with several materials
// gives one item per material.
class RenderQueue {
public:
    struct Item {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        // The run of the mesh's indices this material draws.
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        Matrix4 world{1.0f};
        float distance = 0.0f;  // from the viewer to the nearest point of the world bounds
    };
    struct Batch {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        int first = 0;  // index into items()
        int count = 0;
        // Additive: drawn after everything solid, on top, without writing depth.
        bool additive = false;
    };

    // Culls the active renderers against the frustum and sorts the survivors into batches:
    // solid batches first, nearest batch first and nearest first within each, so depth
    // testing skips hidden pixels; then the additive ones.
    void Build(const Frustum& frustum, const Vector3& viewer);

    const std::vector<Item>& items() const { return items_; }
    const std::vector<Batch>& batches() const { return batches_; }
    // Renderer counts of the last build (renderers, visible, culled, batches, triangles).
    const RenderStats& stats() const { return stats_; }

private:
    std::vector<Item> items_;
    std::vector<Batch> batches_;
    RenderStats stats_;
};

}  // namespace br
