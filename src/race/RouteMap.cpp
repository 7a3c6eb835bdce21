/*
 * Moves one marker for the first AI bus and one for the player along a bar, by how much of the
 * starting distance to the finish is gone. Start schedules init, which looks up the objects and
 * stores both starting distances. Update then places the markers every frame, but stays idle until
 * both distances are above zero, so init has to succeed first.
 */
#include "race/RouteMap.h"

#include <glm/geometric.hpp>

#include "menu/Menu.h"
#include "platform/core/GameObject.h"
#include "race/IngameManager.h"
#include "race/RaceTags.h"
#include "tracks/TrackNames.h"

namespace br {

void RouteMap::Reflect(FieldVisitor& v) {
    v.Visit("Bar_AI_car_1", Bar_AI_car_1);
    v.Visit("Bar_Player_Car", Bar_Player_Car);
    v.Visit("GameFinish", GameFinish);
    v.Visit("Bar_Finish", Bar_Finish);
    v.Visit("Bar_Start", Bar_Start);
    v.Visit("Aicar_1_TotalDis", Aicar_1_TotalDis);
    v.Visit("Player_TotalDis", Player_TotalDis);
}

const OperationTable& RouteMap::Operations() const {
    static const OperationTable table = OperationTable::Of<RouteMap>({{"init", &RouteMap::init}})
                                            .Add("CheckDistance", &RouteMap::CheckDistance);
    return table;
}

void RouteMap::Awake() {
    if (Menu::isSinglePlayer) gameObject()->SetActive(false);
}

void RouteMap::Start() {
    // Waits for the level controller to place both buses.
    if (!Menu::isSinglePlayer) Invoke("init", 0.2f);
}

void RouteMap::init() {
    // References that are already set are kept; the scene is searched just for the empty ones.
    if (!Bar_AI_car_1) Bar_AI_car_1 = GameObject::Find(RaceTags::AiCarMap);
    if (!Bar_Player_Car) Bar_Player_Car = GameObject::Find(RaceTags::PlayerCarMap);
    if (!GameFinish) GameFinish = GameObject::FindWithTag(TrackNames::FinishTag);

    IngameManager* level = IngameManager::Obj.Get();
    // The distances stay at zero on this path, which keeps Update idle.
    if (!level || !GameFinish) return;
    if (!level->_ai.empty() && level->_ai[0]) {
        Aicar_1_TotalDis = CheckDistance(level->_ai[0]->transform(), GameFinish->transform());
    }
    if (level->_player) {
        Player_TotalDis = CheckDistance(level->_player->transform(), GameFinish->transform());
    }
}

float RouteMap::CheckDistance(Transform* startposi, Transform* Finishposi) {
    // Zero reads as "not set up" in Update, so a missing end can't become a divisor.
    if (!startposi || !Finishposi) return 0.0f;
    return glm::distance(startposi->position(), Finishposi->position());
}

void RouteMap::Update() {
    IngameManager* level = IngameManager::Obj.Get();
    if (Menu::isSinglePlayer || !level || !GameFinish || level->_ai.empty() || !level->_ai[0] ||
        !level->_player || Aicar_1_TotalDis <= 0.0f || Player_TotalDis <= 0.0f) {
        return;
    }
    PlaceMarker(level->_ai[0].Get(), Bar_AI_car_1.Get(), Aicar_1_TotalDis);
    PlaceMarker(level->_player.Get(), Bar_Player_Car.Get(), Player_TotalDis);
}

void RouteMap::PlaceMarker(GameObject* bus, GameObject* marker, float totalDistance) {
    if (!marker || !Bar_Start || !Bar_Finish) return;
    const float startX = Bar_Start->transform()->position().x;
    const float finishX = Bar_Finish->transform()->position().x;
    // With 1000 units at the start and 250 left, progress is 0.75; on a bar from x 100 to 500 the
    // marker stands at 400. The value is not clamped, and a bus driving away from the finish moves
    // its marker back.
    const float progress =
        1.0f - CheckDistance(bus->transform(), GameFinish->transform()) / totalDistance;
    // Only x changes, so each marker keeps its own height and depth.
    Vector3 position = marker->transform()->position();
    position.x = startX + progress * (finishX - startX);
    marker->transform()->SetPosition(position);
}

}  // namespace br
