#pragma once

#include "platform/core/Component.h"

namespace br {

// A spawner marker beside the road: puts one traffic car on the road the first time the
// player's bus comes within 200 units. Cars come from IngameManager.AllAiTraffic in list
// order, shared by every spawner of the level through IngameManager.StartTrafficIndex.
class SpawnAiTraffic final : public Component {
    BR_COMPONENT(SpawnAiTraffic)

public:
    // Distance below which the bus makes the spawner spawn.
    static constexpr float SpawnDistance = 200.0f;

    // This spawner has already spawned its car.
    bool isOnce = false;
    // The car spawned here drives the end-of-track waypoint set in reverse.
    bool EndTraffic = false;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Start() override;

    // Repeating check: spawns once the bus is close enough.
    void CheckPlayer();
    // Spawns this spawner's one car.
    void GenarateStartTraffic();
    // Straight-line distance between the two positions.
    float CheckDistance(Transform* startposi, Transform* Finishposi);
};

}  // namespace br
