/*
 * Sorts each contact by a pair of tags and passes the result to the level controller, the pages or
 * a scripted car. One component serves zones and bus alike: OnTriggerEnter acts for the zones,
 * OnCollisionEnter only on an object tagged as the player. The two winner flags are shared static
 * state, and whichever side reaches the finish first sets its own and thereby blocks the other's.
 * Tag pairs not listed here do nothing.
 */
#include "race/CheckTrigger.h"

#include <string>

#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/vehicle/PathMover.h"
#include "platform/vehicle/VehicleController.h"
#include "race/IngameManager.h"
#include "race/LevelCompletePage.h"
#include "race/RaceObjects.h"
#include "race/RaceTags.h"
#include "race/UIManager.h"
#include "tracks/TrackNames.h"

namespace br {

void CheckTrigger::Reflect(FieldVisitor& v) {
    v.Visit("AICar", AICar);
    v.Visit("Cube", Cube);
    v.Visit("Temp", Temp);
    v.Visit("ShieldEffect", ShieldEffect);
}

const OperationTable& CheckTrigger::Operations() const {
    static const OperationTable table = OperationTable::Of<CheckTrigger>({
        {"ShowShieldEffect", &CheckTrigger::ShowShieldEffect},
        {"HideShieldEffect", &CheckTrigger::HideShieldEffect},
    });
    return table;
}

// A hit costs 10 on levels 1 and 2 and 20 on every other number, 0 and below included.
float CheckTrigger::DamageForLevel(int level) {
    return level == 1 || level == 2 ? 10.0f : 20.0f;
}

void CheckTrigger::Start() {
    HideShieldEffect();
    if (gameObject()->CompareTag(TrackNames::ScriptedCarTriggerTag)) {
        RaceObjects::SetRendererEnabled(*gameObject(), false);
    }
}

void CheckTrigger::Update() {
    if (Input::GetKeyDown(KeyCode::Z)) DropMarker();
}

void CheckTrigger::DropMarker() {
    if (!Cube) return;
    // Temp goes up first, so counting from 0 the first marker is Cube_1.
    ++Temp;
    GameObject* marker = Instantiate(*Cube, transform()->position(), transform()->rotation());
    marker->SetName("Cube_" + std::to_string(Temp));
}

void CheckTrigger::OnTriggerEnter(Collider& other) {
    const GameObject& own = *gameObject();
    const GameObject& entering = *other.gameObject();
    UIManager* pages = UIManager::Obj.Get();

    if (own.CompareTag(TrackNames::FinishTag) && entering.CompareTag(RaceTags::Player)) {
        // Arriving second leaves the flag alone, but the level-complete page is asked for either
        // way. Single-player runs do not touch the flags.
        if (!Menu::isSinglePlayer && !LevelCompletePage::IsAiFirst) {
            LevelCompletePage::IsPlayerFirst = true;
        }
        if (pages) pages->ShowLevelComplete();
    } else if (own.CompareTag(TrackNames::FinishTag) && entering.CompareTag(RaceTags::Ai)) {
        if (!Menu::isSinglePlayer && !LevelCompletePage::IsPlayerFirst) {
            LevelCompletePage::IsAiFirst = true;
        }
        if (pages) pages->isAiReached = true;
    } else if (own.CompareTag(TrackNames::BoosterTag) && entering.CompareTag(RaceTags::Player)) {
        // The boost stays on for the rest of the level.
        IngameManager* level = IngameManager::Obj.Get();
        // The boost goes to the bus the level controller holds, which is not looked up from the
        // entering collider.
        if (level && level->_player) {
            if (auto* bus = level->_player->GetComponent<VehicleController>())
                bus->boostInput = 1.0f;
        }
    } else if (own.CompareTag(TrackNames::FailTag) && entering.CompareTag(RaceTags::Player)) {
        if (pages) pages->ShowLevelFail(FailReason::OutOfRoad);
    } else if (own.CompareTag(TrackNames::ScriptedCarTriggerTag) &&
               entering.CompareTag(RaceTags::Player)) {
        // A zone with no car returns before it is switched off.
        if (!AICar) return;
        // The zone fires once.
        if (auto* zone = GetComponent<Collider>()) zone->SetEnabled(false);
        AICar->StartMove();
    }
}

void CheckTrigger::OnCollisionEnter(const Collision&) {
    IngameManager* level = IngameManager::Obj.Get();
    if (!Menu::isSinglePlayer || !gameObject()->CompareTag(RaceTags::Player) || !level ||
        level->DamageAmount <= 0.0f) {
        return;
    }
    // Health counts in points and CheckDamag gets it divided by 100: on level 3, 60 less 20 passes
    // 0.4. The last hit may go below zero, 10 less 20 passing -0.1, and from then on the guard
    // above ignores collisions.
    level->DamageAmount -= DamageForLevel(LevelSelectionPage::CurrentLevel);
    level->CheckDamag(level->DamageAmount / 100.0f);
}

void CheckTrigger::ShowShieldEffect() {
    RaceObjects::Show(ShieldEffect, true);
}

void CheckTrigger::HideShieldEffect() {
    RaceObjects::Show(ShieldEffect, false);
}

}  // namespace br
