#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"

namespace br {

class Material;
class Mesh;

// Draws a mesh at its object's transform while it is active and enabled, with a list of
// materials: material i draws sub-mesh i of the mesh, and materials past the mesh's last
// sub-mesh draw that last one again, on top (an overlay such as scrolling arrows). Most
// renderers hold one material.
class MeshRenderer final : public Component {
    BR_COMPONENT(MeshRenderer)

public:
    MeshRenderer();
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // The first material, shared with every renderer that uses it; changing it changes them
    // all. Null when the renderer has none.
    const std::shared_ptr<Material>& sharedMaterial() const;
    // Makes `material` the only one.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own first material: the shared one is copied on first use, so changing
    // it (brake lights, signal lamps) touches this renderer only.
    Material& material() { return material(0); }
    bool hasMaterialInstance() const { return hasMaterialInstance(0); }

    // Every material, in slot order.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::size_t materialCount() const { return materials_.size(); }
    // This renderer's own material in `slot`, copied from the shared one on first use; the
    // list grows to hold the slot.
    Material& material(std::size_t slot);
    bool hasMaterialInstance(std::size_t slot) const;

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
    std::vector<std::shared_ptr<Material>> materials_;
    // Which slots hold this renderer's own copy.
    std::vector<bool> owned_;
    std::size_t activeIndex_ = 0;
    bool registered_ = false;
};

}  // namespace br
