/*
 * Works out the benchmark world as plain data from fixed arithmetic, with no randomness and no
 * call into a physics engine. Make fills the road, barriers, triggers and vehicles, and the
 * per-vehicle helpers derive wheel, suspension and ray values from a vehicle's size and mass.
 * TrafficRays reads the vehicles Make placed and relies on the bus being first.
 */
#include "RoadLayout.h"

namespace bench {

using br::Vector3;

RoadLayout RoadLayout::Make(bool withTriggers) {
    RoadLayout layout;
    for (int i = 0; i <= 1000; ++i) {
        const float z = -1000.0f + 2.0f * static_cast<float>(i);
        layout.roadVertices.push_back({-8.0f, 0.0f, z});
        layout.roadVertices.push_back({8.0f, 0.0f, z});
        if (i == 0) continue;
        const int a = 2 * (i - 1);
        // Neighbouring quads share a row of vertices. At i = 1 the triangles are 0, 2, 1 and 1, 2,
        // 3, both wound so that their edges' cross product points up.
        layout.roadIndices.insert(layout.roadIndices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    for (const float x : {-8.5f, 8.5f}) {
        layout.barriers.push_back({Vector3(x, 0.5f, 0.0f), Vector3(0.5f, 1.0f, 2000.0f)});
    }
    if (withTriggers) {
        for (int i = 0; i < 100; ++i) {
            const float z = -990.0f + 20.0f * static_cast<float>(i);
            layout.triggers.push_back({Vector3(0.0f, 1.0f, z), Vector3(16.0f, 2.0f, 1.0f)});
        }
    }
    layout.vehicles.push_back({Vector3(0.0f, 0.2f, -950.0f), Vector3(2.5f, 2.4f, 10.0f), 6000.0f});
    for (int i = 0; i < TrafficCars; ++i) {
        const float x = (i % 2 == 0) ? -4.0f : 4.0f;
        const float z = -900.0f + 40.0f * static_cast<float>(i);
        layout.vehicles.push_back({Vector3(x, 0.2f, z), Vector3(1.8f, 1.4f, 4.2f), 1200.0f});
    }
    return layout;
}

std::vector<Vector3> RoadLayout::WheelMounts(const Vehicle& vehicle) {
    const float x = vehicle.size.x * 0.45f;
    const float z = vehicle.size.z * 0.35f;
    const float y = WheelMountHeight;
    return {Vector3(-x, y, z), Vector3(x, y, z), Vector3(-x, y, -z), Vector3(x, y, -z)};
}

// A 1200 kg car puts 2943 N on each wheel, which over 0.15 m gives 19620 N/m.
float RoadLayout::SuspensionSpring(const Vehicle& vehicle) {
    // Half the travel taken up at rest.
    return vehicle.mass * 9.81f / 4.0f / (SuspensionTravel * 0.5f);
}

float RoadLayout::SuspensionDamper(const Vehicle& vehicle) {
    return vehicle.mass * 1.5f;
}

std::vector<Vector3> RoadLayout::RayPoints(const Vehicle& vehicle) {
    std::vector<Vector3> points;
    for (int i = 0; i < 3; ++i) {
        // The extra 0.2 m starts the ray ahead of the car's own body box.
        points.push_back(
            Vector3(-0.6f + 0.6f * static_cast<float>(i), 1.0f, vehicle.size.z * 0.5f + 0.2f));
    }
    return points;
}

std::vector<RoadLayout::Ray> RoadLayout::TrafficRays() const {
    std::vector<Ray> rays;
    const Vector3 forward(0.0f, 0.0f, 1.0f);
    // Starting at 1 skips the bus, so 40 cars give 200 rays.
    for (std::size_t v = 1; v < vehicles.size(); ++v) {
        const Vehicle& car = vehicles[v];
        const std::vector<Vector3> points = RayPoints(car);
        for (const Vector3& point : points) rays.push_back({car.position + point, forward, 5.0f});
        rays.push_back({car.position + points[1], forward, 50.0f});
        rays.push_back({car.position + points[1], forward, 40.0f});
    }
    return rays;
}

}  // namespace bench
