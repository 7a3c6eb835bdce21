#pragma once

#include <cstdint>

namespace br::Layers {

// Object layers by number; the layer collision table and ray masks use them.
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
// Ray casts with the default mask pass through objects on this layer.
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
// Layers 8 to 31 are free for a game to name.
inline constexpr int FirstFree = 8;
inline constexpr int Count = 32;

constexpr std::uint32_t Mask(int layer) {
    return std::uint32_t{1} << layer;
}

// Every layer but IgnoreRaycast.
inline constexpr std::uint32_t DefaultRaycastMask = ~Mask(IgnoreRaycast);
inline constexpr std::uint32_t AllLayers = ~std::uint32_t{0};

}  // namespace br::Layers
