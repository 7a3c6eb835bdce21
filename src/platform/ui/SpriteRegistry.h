#pragma once

#include <memory>
#include <string>

namespace br {

class Texture;

// Pictures that images name (Sprite::name) instead of carrying a texture. Process-wide;
// Engine::Reset empties it.
class SpriteRegistry {
public:
    // Registers a picture under a name; a null texture removes the name.
    static void Register(const std::string& name, std::shared_ptr<const Texture> texture);
    // The picture of that name, or null.
    static const Texture* Find(const std::string& name);
    static void Clear();

    SpriteRegistry() = delete;
};

}  // namespace br
