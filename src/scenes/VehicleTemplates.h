#pragma once

#include <string>

namespace br {

class GameObject;
class Transform;

// The race's vehicle templates, each an inactive object tree facing +z with its wheels on
// y = 0: the player's buses (one per garage slot), the race opponents and the traffic cars.
class VehicleTemplates {
public:
    static constexpr int PlayerBusCount = 7;
    static constexpr int OpponentBusCount = 3;
    // The last traffic car is the police car with a siren.
    static constexpr int TrafficCarCount = 5;
    static constexpr int PoliceCarIndex = 4;

    // Tagged "Player": VehicleController with the bus's own handling, CheckTrigger and its
    // ShieldEffect child, four wheel colliders.
    static GameObject* PlayerBus(int index);
    // The look of player bus `index` without driver or physics, for the garage.
    static GameObject* PlayerBusModel(int index, const std::string& name,
                                      Transform* parent = nullptr);
    // Tagged "AI": VehicleController, an AiCarController switched off until the race
    // releases it, a SpeedController for the opponent and a child "MyPosi" with 3D text.
    static GameObject* OpponentBus(int index);
    // Tagged "AI"; the first child carries the MovingAICar driver and all it reads.
    static GameObject* TrafficCar(int index);
    // The look of traffic car `model` (0..4) without driver or physics, for scripted cars.
    static GameObject* TrafficCarModel(int model, const std::string& name,
                                       Transform* parent = nullptr);

    VehicleTemplates() = delete;
};

}  // namespace br
