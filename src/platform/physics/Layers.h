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
// Traffic car bodies.
inline constexpr int Vehicles = 8;
// Kerb barriers and walls: solid and seen by rays, but nothing a driver follows or passes.
inline constexpr int Barriers = 9;
// Vehicles moved along a path by script, which nothing they touch can stop.
inline constexpr int Movers = 10;
// Trigger zones that rays see: route waypoints, signals.
inline constexpr int Zones = 11;
// Road and ground surfaces.
inline constexpr int Road = 13;
// Wheel objects of traffic cars.
inline constexpr int Wheels = 14;
inline constexpr int Count = 32;

constexpr std::uint32_t Mask(int layer) {
    return std::uint32_t{1} << layer;
}

// Every layer but IgnoreRaycast.
inline constexpr std::uint32_t DefaultRaycastMask = ~Mask(IgnoreRaycast);
inline constexpr std::uint32_t AllLayers = ~std::uint32_t{0};

}  // namespace br::Layers
