/*
 * Keeps each renderer's mesh and materials, and a global list of the enabled renderers for drawing
 * code to walk. Enabling adds a renderer to that list; disabling or destroying it takes it out, so
 * the raw pointers there do not outlive their objects. For materials, owned_ runs parallel to
 * materials_ and marks the slots already cloned.
 */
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
    : Component(other),
      mesh_(other.mesh_),
      materials_(other.materials_),
      owned_(other.materials_.size(), false) {
    SetUpdatable(false);
}

MeshRenderer::~MeshRenderer() {
    Unregister();
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    // A null that outlives the call, so a reference can be returned for an empty list.
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterials({std::move(material)});
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // Replacing the list drops earlier private copies, so the next material() call clones again.
    owned_.assign(materials_.size(), false);
}

Material& MeshRenderer::material(std::size_t slot) {
    if (slot >= materials_.size()) {
        // Slots skipped over by the growth stay null.
        materials_.resize(slot + 1);
        owned_.resize(slot + 1, false);
    }
    std::shared_ptr<Material>& held = materials_[slot];
    if (!owned_[slot]) {
        held = held ? held->Clone() : std::make_shared<Material>("Default");
        owned_[slot] = true;
    }
    return *held;
}

bool MeshRenderer::hasMaterialInstance(std::size_t slot) const {
    return slot < owned_.size() && owned_[slot];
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

// A copied renderer starts unregistered, since the copy constructor leaves registered_ at false.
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
    // The last entry fills the gap, which avoids shifting but changes the order: removing A from
    // [A, B, C] leaves [C, B]. The moved renderer must learn its new index, or its own removal
    // would hit the wrong entry.
    MeshRenderer* last = list.back();
    list[activeIndex_] = last;
    last->activeIndex_ = activeIndex_;
    list.pop_back();
    registered_ = false;
}

}  // namespace br
