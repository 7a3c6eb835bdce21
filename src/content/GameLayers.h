#pragma once

#include <cstdint>

#include "platform/physics/Layers.h"

// The game's own object layers, beside the engine's in the same namespace.
namespace br::Layers {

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

// What a computer-driven bus or car brakes for: buses (Default), traffic and scripted cars.
inline constexpr std::uint32_t DriverObstacles = Mask(Default) | Mask(Vehicles) | Mask(Movers);
// What it drives on.
inline constexpr std::uint32_t DriverGround = Mask(Road);

}  // namespace br::Layers
