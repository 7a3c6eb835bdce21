#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"

namespace br {

class Material;
class Mesh;

// Draws a mesh with a material at its object's transform while it is active and enabled.
class MeshRenderer final : public Component {
    BR_COMPONENT(MeshRenderer)

public:
    MeshRenderer();
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // The material shared with every renderer that uses it; changing it changes them all.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: the shared one is copied on first use, so changing it
    // (brake lights, signal lamps) touches this renderer only.
    Material& material();
    bool hasMaterialInstance() const { return ownsMaterial_; }

    // Bounds of the mesh in world space; empty at the origin when there is no mesh.
    Bounds worldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

    // Every active and enabled renderer, in the order they were enabled.
    static const std::vector<MeshRenderer*>& Active();

private:
    void Register();
    void Unregister();

    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    std::size_t activeIndex_ = 0;
    bool registered_ = false;
};

}  // namespace br
