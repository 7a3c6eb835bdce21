#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace br {
namespace {
std::vector<MeshRenderer*>& ActiveList() {
    // Never destroyed: renderers still alive at exit unregister from it.
    static auto* list = new std::vector<MeshRenderer*>();
    return *list;
}
}  // namespace

MeshRenderer::MeshRenderer() {
    SetUpdatable(false);
}

// A copy shares the original's material (instance or not) until it writes its own.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), mesh_(other.mesh_), material_(other.material_) {
    SetUpdatable(false);
}

MeshRenderer::~MeshRenderer() {
    Unregister();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        material_ = material_ ? material_->Clone() : std::make_shared<Material>("Default");
        ownsMaterial_ = true;
    }
    return *material_;
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh_) return Bounds{transform() ? transform()->position() : Vector3(0.0f)};
    return mesh_->bounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::OnEnable() {
    Register();
}

void MeshRenderer::OnDisable() {
    Unregister();
}

const std::vector<MeshRenderer*>& MeshRenderer::Active() {
    return ActiveList();
}

void MeshRenderer::Register() {
    if (registered_) return;
    auto& list = ActiveList();
    activeIndex_ = list.size();
    list.push_back(this);
    registered_ = true;
}

void MeshRenderer::Unregister() {
    if (!registered_) return;
    auto& list = ActiveList();
    MeshRenderer* last = list.back();
    list[activeIndex_] = last;
    last->activeIndex_ = activeIndex_;
    list.pop_back();
    registered_ = false;
}

}  // namespace br
