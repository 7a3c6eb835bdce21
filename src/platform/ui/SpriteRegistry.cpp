#include "platform/ui/SpriteRegistry.h"

#include <unordered_map>

namespace br {
namespace {

using SpriteMap = std::unordered_map<std::string, std::shared_ptr<const Texture>>;

// Never destroyed: an Engine::Reset at exit still clears it after other statics have gone.
SpriteMap& Sprites() {
    static SpriteMap& sprites = *new SpriteMap;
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
