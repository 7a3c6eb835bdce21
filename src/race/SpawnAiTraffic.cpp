/*
 * Polls the distance to the player's bus every half second and spawns one traffic car at the
 * marker when it is near. CheckPlayer measures and hands over to GenarateStartTraffic, which picks
 * the next template, writes this spawner's direction flags into it, copies it and places the copy.
 * The template list and its index belong to IngameManager and are shared, so each spawn affects
 * which car the next spawner gets.
 */
#include "race/SpawnAiTraffic.h"

#include <limits>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "race/IngameManager.h"
#include "race/MovingAICar.h"
#include "race/RaceObjects.h"

namespace br {

void SpawnAiTraffic::Reflect(FieldVisitor& visitor) {
    visitor.Visit("isOnce", isOnce);
    visitor.Visit("EndTraffic", EndTraffic);
}

const OperationTable& SpawnAiTraffic::Operations() const {
    static const OperationTable table =
        OperationTable::Of<SpawnAiTraffic>(
            {{"CheckPlayer", &SpawnAiTraffic::CheckPlayer},
             {"GenarateStartTraffic", &SpawnAiTraffic::GenarateStartTraffic}})
            .Add("CheckDistance", &SpawnAiTraffic::CheckDistance);
    return table;
}

void SpawnAiTraffic::Start() {
    // The marker is only visible in the editor view of a track.
    RaceObjects::SetRendererEnabled(*gameObject(), false);
    InvokeRepeating("CheckPlayer", 0.5f, 0.5f);
}

void SpawnAiTraffic::CheckPlayer() {
    IngameManager* manager = IngameManager::Obj.Get();
    GameObject* player = manager ? manager->_player.Get() : nullptr;
    // No bus yet (or any more): keep waiting rather than measuring against nothing.
    if (!player) return;
    if (CheckDistance(player->transform(), transform()) < SpawnDistance) {
        CancelInvoke("CheckPlayer");
        GenarateStartTraffic();
    }
}

void SpawnAiTraffic::GenarateStartTraffic() {
    if (isOnce) return;
    // Set before the checks below, so a failed attempt also uses up this spawner and is not
    // retried.
    isOnce = true;

    IngameManager* manager = IngameManager::Obj.Get();
    if (!manager || manager->AllAiTraffic.empty()) {
        Log::Error("-- SpawnAiTraffic: no traffic templates, nothing spawned");
        CancelInvoke("CheckPlayer");
        return;
    }
    const int count = static_cast<int>(manager->AllAiTraffic.size());
    // Wraps the shared index: with 3 templates the order is 0, 1, 2, 0. The test also catches an
    // index beyond the end of a shorter list.
    if (IngameManager::StartTrafficIndex >= count || IngameManager::StartTrafficIndex < 0) {
        IngameManager::StartTrafficIndex = 0;
    }
    GameObject* carTemplate = manager->AllAiTraffic[IngameManager::StartTrafficIndex].Get();
    if (!carTemplate) {
        Log::Errorf("-- SpawnAiTraffic: traffic template {} is missing",
                    IngameManager::StartTrafficIndex);
        // Steps past the gap, or the next spawner would stop at the same missing template.
        ++IngameManager::StartTrafficIndex;
        CancelInvoke("CheckPlayer");
        return;
    }

    // The flags go into the template itself, so the copy's creation step already sees them.
    Transform* templateRoot = carTemplate->transform();
    if (templateRoot->childCount() > 0) {
        if (auto* driver = templateRoot->GetChild(0)->gameObject()->GetComponent<MovingAICar>()) {
            // Both flags are written even when EndTraffic is false, because the shared template
            // still holds the values of the spawner that used it before.
            driver->EndWay = EndTraffic;
            driver->Istwoway = EndTraffic;
        }
    }

    GameObject* car = Instantiate(*carTemplate);
    ++IngameManager::StartTrafficIndex;
    car->SetActive(true);
    car->transform()->SetPosition(transform()->position());
    car->transform()->SetRotation(transform()->rotation());
    // CheckPlayer has already cancelled itself on its own path; this covers a direct call to
    // GenarateStartTraffic.
    CancelInvoke("CheckPlayer");
}

float SpawnAiTraffic::CheckDistance(Transform* startposi, Transform* Finishposi) {
    // Without both ends there is nothing near.
    if (!startposi || !Finishposi) return std::numeric_limits<float>::infinity();
    return glm::distance(startposi->position(), Finishposi->position());
}

}  // namespace br
