#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace br {

class Texture;

// How a surface looks: a colour, an optional main texture with offset and scale, an emission
// colour added after lighting (brake lights, signal lamps), an unlit switch, additive
// blending and a depth offset.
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
    // Adds its colour (times alpha) to what lies beneath instead of covering it, without
    // hiding what comes later: glows, light on the road, overlays. Drawn after solid surfaces.
    bool additive = false;
    // Pulls the surface this many depth steps towards the viewer, so a sheet lying on another
    // (water on grass) wins the depth test without flicker.
    float depthOffset = 0.0f;

    // A copy with its own identity, for per-renderer instances.
    std::shared_ptr<Material> Clone() const;
};

}  // namespace br
