/*
 * Lets an AI driver take over the player's bus and give it back. Engage finds the bus through the
 * current level and makes sure it carries both a driver and a pilot. While the pilot is enabled,
 * Update matches the driver to the race's release of the controls and unhooks the on-screen
 * controls; disabling the pilot undoes both.
 */
#include "race/Autopilot.h"

#include "content/GameLayers.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/OnScreenControls.h"
#include "platform/vehicle/VehicleController.h"
#include "race/IngameManager.h"

namespace br {
namespace {

GameObject* PlayerBus() {
    IngameManager* level = IngameManager::Obj.Get();
    return level ? level->_player.Get() : nullptr;
}

}  // namespace

// False means only that there is no player bus; switching off a bus that has no pilot still
// returns true.
bool Autopilot::Engage(bool on) {
    GameObject* bus = PlayerBus();
    if (!bus) return false;
    Autopilot* pilot = bus->GetComponent<Autopilot>();
    if (!on) {
        // Disabled and not removed, so HasPilot stays true while IsEngaged turns false, and a
        // later Engage reuses it.
        if (pilot) pilot->SetEnabled(false);
        return true;
    }
    if (!bus->GetComponent<AiCarController>()) {
        BuildScope build;
        auto* driver = bus->AddComponent<AiCarController>();
        driver->obstacleLayerMask = Layers::DriverObstacles;
        driver->groundLayerMask = Layers::DriverGround;
        // The driver starts switched off; Update turns it on once the race has released the bus.
        driver->SetEnabled(false);
    }
    if (!pilot) {
        bus->AddComponent<Autopilot>();
    } else {
        pilot->SetEnabled(true);
    }
    return true;
}

bool Autopilot::IsEngaged() {
    GameObject* bus = PlayerBus();
    const Autopilot* pilot = bus ? bus->GetComponent<Autopilot>() : nullptr;
    return pilot && pilot->isActiveAndEnabled();
}

bool Autopilot::HasPilot() {
    GameObject* bus = PlayerBus();
    return bus && bus->GetComponent<Autopilot>();
}

void Autopilot::Update() {
    AiCarController* driver = GetComponent<AiCarController>();
    if (!driver) return;
    // The race releases its controls (the on-screen set) when the bus may go.
    const IngameManager* level = IngameManager::Obj.Get();
    // Without a level or a control set the bus counts as released. Otherwise the driver waits
    // until the set is active in the hierarchy, and is switched off again if the set is hidden.
    const bool released = !level || !level->Controlls || level->Controlls->activeInHierarchy();
    if (driver->enabled() != released) driver->SetEnabled(released);
    // The race's control set stops feeding the bus once it has been handed to it.
    if (!detachedControls_ && level && level->Controlls) {
        OnScreenControls* controls = level->Controlls->GetComponent<OnScreenControls>();
        // Only controls that feed this very vehicle are unhooked. They are remembered so that
        // OnDisable can give the vehicle back, and while they are remembered the search is not
        // repeated.
        if (controls && controls->vehicle == GetComponent<VehicleController>()) {
            controls->vehicle = nullptr;
            detachedControls_ = controls;
        }
    }
}

// The driver stops before the player's controls get the vehicle back, so the two do not steer
// together. Clearing the reference lets the next engagement unhook the controls again.
void Autopilot::OnDisable() {
    if (AiCarController* driver = GetComponent<AiCarController>()) driver->SetEnabled(false);
    if (OnScreenControls* controls = detachedControls_.Get()) {
        controls->vehicle = GetComponent<VehicleController>();
    }
    detachedControls_ = nullptr;
}

}  // namespace br
