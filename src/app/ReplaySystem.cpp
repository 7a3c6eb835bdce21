/*
 * Moves one input hook to each new player's bus, clearing the old one first; the destructor clears
 * it too, because the hook captures `this`.
 */
#include "app/ReplaySystem.h"

#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "race/IngameManager.h"

namespace br {

ReplaySystem::~ReplaySystem() {
    UnbindPlayerBus();
}

void ReplaySystem::BindPlayerBus() {
    const IngameManager* level = IngameManager::Obj.Get();
    GameObject* player = level ? level->_player.Get() : nullptr;
    VehicleController* bus = player ? player->GetComponent<VehicleController>() : nullptr;
    // With no bus, or the one already hooked, the present hook stays.
    if (!bus || bus == bus_.Get()) return;
    UnbindPlayerBus();
    bus_ = bus;
    bus->stepInput = [this](DriveInput& input) { OnStep(input); };
}

void ReplaySystem::UnbindPlayerBus() {
    if (VehicleController* bus = bus_.Get()) bus->stepInput = nullptr;
    bus_ = nullptr;
}

}  // namespace br
