/*
 * Builds the frame's draw list from the active renderers: it culls them, makes one item per
 * material, sorts equal items together and folds each run into a batch. Items and batches hold raw
 * pointers, so they are usable only while those meshes and materials live.
 */
#include "platform/render/RenderQueue.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/Frustum.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace br {

void RenderQueue::Build(const Frustum& frustum, const Vector3& viewer) {
    items_.clear();
    batches_.clear();
    stats_ = RenderStats{};
    const auto& renderers = MeshRenderer::Active();
    stats_.renderers = static_cast<int>(renderers.size());
    for (const MeshRenderer* renderer : renderers) {
        const Mesh* mesh = renderer->mesh().get();
        // Renderers skipped here count in stats_.renderers but not as culled.
        if (!mesh || mesh->indices().empty() || renderer->materialCount() == 0) continue;
        const Matrix4 world = renderer->transform()->localToWorldMatrix();
        const Bounds bounds = mesh->bounds().Transformed(world);
        if (!frustum.Intersects(bounds)) {
            ++stats_.culled;
            continue;
        }
        // Per axis, how far the viewer is beyond the box: an offset of (5, 1, 0) with extents (2,
        // 2, 2) gives (3, 0, 0), so 3. Inside the box it is 0.
        const Vector3 outside = glm::max(glm::abs(viewer - bounds.center) - bounds.extents, 0.0f);
        const auto& materials = renderer->sharedMaterials();
        for (std::size_t slot = 0; slot < materials.size(); ++slot) {
            if (!materials[slot]) continue;
            const Mesh::SubMesh run = mesh->subMesh(slot);
            items_.push_back(Item{mesh, materials[slot].get(), run.firstIndex, run.indexCount,
                                  world, glm::length(outside)});
        }
    }
    // Pointer order has no meaning beyond making equal items adjacent. Distance comes last, so
    // each batch starts with its nearest item.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.firstIndex != b.firstIndex) return a.firstIndex < b.firstIndex;
        return a.distance < b.distance;
    });
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        const Item& item = items_[static_cast<std::size_t>(i)];
        const Batch* last = batches_.empty() ? nullptr : &batches_.back();
        if (!last || last->mesh != item.mesh || last->material != item.material ||
            last->firstIndex != item.firstIndex) {
            batches_.push_back(Batch{item.mesh, item.material, item.firstIndex, item.indexCount, i,
                                     0, item.material->additive});
        }
        ++batches_.back().count;
        stats_.triangles += static_cast<int>(item.indexCount / 3);
    }
    // Only the batches move; items_ keeps its order, so each `first` stays valid and leads to the
    // batch's nearest distance.
    std::sort(batches_.begin(), batches_.end(), [this](const Batch& a, const Batch& b) {
        if (a.additive != b.additive) return !a.additive;
        return items_[static_cast<std::size_t>(a.first)].distance <
               items_[static_cast<std::size_t>(b.first)].distance;
    });
    // Counts items, so a visible renderer with two materials adds 2.
    stats_.visible = static_cast<int>(items_.size());
    stats_.batches = static_cast<int>(batches_.size());
}

}  // namespace br
