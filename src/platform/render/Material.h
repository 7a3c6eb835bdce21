#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace br {

class Texture;

// How a surface looks: a colour, an optional main texture with offset and scale, an emission
// colour added after lighting (brake lights, signal lamps) and an unlit switch.
class Material {
public:
    Material() = default;
    explicit Material(std::string name, Color color = Color{});

    std::string name;
    Color color;
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset{0.0f};
    Vector2 mainTextureScale{1.0f};
    Color emissionColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Unlit surfaces show their colour as is: no light, no shade (sky cards, lamps, signs).
    bool unlit = false;

    // A copy with its own identity, for per-renderer instances.
    std::shared_ptr<Material> Clone() const;
};

}  // namespace br
