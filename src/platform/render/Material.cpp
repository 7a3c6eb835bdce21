/*
 * Builds materials and copies them; a clone shares the original's texture, since only the pointer
 * is copied.
 */
#include "platform/render/Material.h"

namespace br {

Material::Material(std::string name, Color color) : name(std::move(name)), color(color) {}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

}  // namespace br
