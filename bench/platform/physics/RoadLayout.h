#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace bench {

// The world every physics benchmark runs in, described once so the engine's world and the
// bare Bullet one are the same: a 2 km road of 2 m quads with a barrier on each side, 100
// waypoint trigger boxes across it, the bus and 40 traffic cars in two lanes.
struct RoadLayout {
    struct Box {
        br::Vector3 center;
        br::Vector3 size;
    };
    struct Vehicle {
        br::Vector3 position;
        // Of the body box, which sits `BodyClearance` above the vehicle's origin.
        br::Vector3 size;
        float mass = 0.0f;
    };
    struct Ray {
        br::Vector3 origin;
        br::Vector3 direction;
        float length = 0.0f;
    };

    static constexpr int TrafficCars = 40;
    static constexpr float BodyClearance = 0.5f;
    static constexpr float CenterOfMassHeight = 0.4f;
    static constexpr float WheelRadius = 0.4f;
    static constexpr float SuspensionTravel = 0.3f;
    static constexpr float WheelMountHeight = 0.55f;
    // Motor torque per wheel for each kilogram of the vehicle.
    static constexpr float TorquePerKilogram = 0.3f;

    std::vector<br::Vector3> roadVertices;
    std::vector<int> roadIndices;
    std::vector<Box> barriers;
    std::vector<Box> triggers;
    // The bus first, then the traffic.
    std::vector<Vehicle> vehicles;

    static RoadLayout Make(bool withTriggers = true);

    // The four wheel mounts of a vehicle, in its own frame.
    static std::vector<br::Vector3> WheelMounts(const Vehicle& vehicle);
    // A wheel's suspension per wheel: spring N/m and damper N·s/m.
    static float SuspensionSpring(const Vehicle& vehicle);
    static float SuspensionDamper(const Vehicle& vehicle);
    // The look-ahead ray points of a car in its own frame: left, centre, right.
    static std::vector<br::Vector3> RayPoints(const Vehicle& vehicle);
    // The rays the traffic drivers cast in a frame: per car three short ones and the two long
    // ones from the centre, from where the cars stand at the start.
    std::vector<Ray> TrafficRays() const;
};

}  // namespace bench
