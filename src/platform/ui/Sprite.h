#pragma once

#include <memory>
#include <string>

namespace br {

// Pixel data owned by the renderer; the interface model only carries it along.
class Texture;

// A picture an image shows: either a texture already loaded (a downloaded picture) or the
// name of a picture the renderer looks up. An empty sprite shows the image's plain colour.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;

    bool empty() const { return name.empty() && !texture; }
    bool operator==(const Sprite& other) const {
        return name == other.name && texture == other.texture;
    }
};

}  // namespace br
