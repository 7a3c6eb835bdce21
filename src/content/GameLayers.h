#pragma once

#include <cstdint>

#include "platform/physics/Layers.h"

// The game's own object layers, beside the engine's in the same namespace.
namespace br::Layers {

// Traffic car bodies.
inline constexpr int Vehicles = 8;
// Road and ground surfaces.
inline constexpr int Road = 13;
// Wheel objects of traffic cars.
inline constexpr int Wheels = 14;

// What a computer-driven bus brakes for: buses and scripted cars (Default) and traffic.
inline constexpr std::uint32_t DriverObstacles = Mask(Default) | Mask(Vehicles);
// What it drives on.
inline constexpr std::uint32_t DriverGround = Mask(Road);

}  // namespace br::Layers
