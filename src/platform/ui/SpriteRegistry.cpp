#include "platform/ui/SpriteRegistry.h"

#include <unordered_map>

namespace br {
namespace {

std::unordered_map<std::string, std::shared_ptr<const Texture>>& Sprites() {
    static std::unordered_map<std::string, std::shared_ptr<const Texture>> sprites;
    return sprites;
}

}  // namespace

void SpriteRegistry::Register(const std::string& name, std::shared_ptr<const Texture> texture) {
    if (texture) {
        Sprites()[name] = std::move(texture);
    } else {
        Sprites().erase(name);
    }
}

const Texture* SpriteRegistry::Find(const std::string& name) {
    const auto found = Sprites().find(name);
    return found != Sprites().end() ? found->second.get() : nullptr;
}

void SpriteRegistry::Clear() {
    Sprites().clear();
}

}  // namespace br
