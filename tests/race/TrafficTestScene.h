#pragma once

#include <string>
#include <vector>

#include "GameTest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace br {
class MovingAICar;
class Rigidbody;
}  // namespace br

// A headless traffic scene built by hand: flat ground, a level and page controller, the
// player's bus and a straight route "AI_START_WAYPOINT" along +z at x = 0.
class TrafficScene : public GameTest {
protected:
    void SetUp() override;

    // The route's waypoints at these z positions (x = 0), in child order.
    void BuildRoute(const std::vector<float>& zs);
    // The traffic car template the race spawns (VehicleTemplates::TrafficCar), named `name`.
    br::GameObject* MakeCarTemplate(const std::string& name = "TrafficCar", int model = 0);
    // An active copy of the template at z on the route, heading 0; returns its driver.
    br::MovingAICar* SpawnCar(float z, float heading = 0.0f);
    // A solid box tagged `tag` standing at the position, turned to the heading.
    br::GameObject* MakeBlock(const std::string& name, const std::string& tag,
                              const br::Vector3& position, float heading);
    // Moves the bus so the car's distance to it is exactly `distance` along -z.
    void PlaceBus(const br::Vector3& position);
    // Runs the first frame so every Start has run, then hands the bus to the level controller.
    void StartScene();

    static br::Rigidbody* BodyOf(br::MovingAICar* car);
    static float Speed(br::MovingAICar* car);
    static float Z(br::MovingAICar* car);

    br::GameObject* manager = nullptr;
    br::GameObject* bus = nullptr;
    br::GameObject* route = nullptr;
    // Built on first use in each test; a handle, so a stale one from an earlier scene reads null.
    br::Ref<br::GameObject> carTemplate;
};
