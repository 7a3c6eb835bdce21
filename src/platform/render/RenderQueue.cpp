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
        const Material* material = renderer->sharedMaterial().get();
        if (!mesh || !material || mesh->indices().empty()) continue;
        const Matrix4 world = renderer->transform()->localToWorldMatrix();
        const Bounds bounds = mesh->bounds().Transformed(world);
        if (!frustum.Intersects(bounds)) {
            ++stats_.culled;
            continue;
        }
        const Vector3 outside = glm::max(glm::abs(viewer - bounds.center) - bounds.extents, 0.0f);
        items_.push_back(Item{mesh, material, world, glm::length(outside)});
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.distance < b.distance;
    });
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        const Item& item = items_[static_cast<std::size_t>(i)];
        if (batches_.empty() || batches_.back().mesh != item.mesh ||
            batches_.back().material != item.material) {
            batches_.push_back(Batch{item.mesh, item.material, i, 0});
        }
        ++batches_.back().count;
        stats_.triangles += static_cast<int>(item.mesh->triangleCount());
    }
    std::sort(batches_.begin(), batches_.end(), [this](const Batch& a, const Batch& b) {
        return items_[static_cast<std::size_t>(a.first)].distance <
               items_[static_cast<std::size_t>(b.first)].distance;
    });
    stats_.visible = static_cast<int>(items_.size());
    stats_.batches = static_cast<int>(batches_.size());
}

}  // namespace br
