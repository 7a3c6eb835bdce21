/*
 * Builds a race from the menu's choices and steps it through help, count-down and the shield
 * offer. Awake creates the track and Start then looks up the markers in it to place the buses, so
 * the two cannot be swapped. The later steps are chained by timed calls that name an operation: in
 * multiplayer, hiding the help starts the count-down, and its end shows the controls and lets the
 * opponent drive. The shield offer ticks until it is taken, dismissed or runs out.
 */
#include "race/IngameManager.h"

#include <cmath>
#include <string>

#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/UpgradePage.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/VehicleController.h"
#include "race/CheckTrigger.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/RaceHooks.h"
#include "race/RaceObjects.h"
#include "race/RaceTags.h"
#include "race/UIManager.h"
#include "state/SceneNames.h"
#include "tracks/TrackNames.h"

namespace br {

void IngameManager::Reflect(FieldVisitor& v) {
    v.Visit("ALLBUSES", ALLBUSES);
    v.Visit("ALLAIBUSES", ALLAIBUSES);
    v.Visit("AllAiTraffic", AllAiTraffic);
    v.Visit("_ai", _ai);
    v.Visit("AllLevels", AllLevels);
    v.Visit("_player", _player);
    v.Visit("PlayerSpeed", PlayerSpeed);
    // SkyBox holds plain sky values, copied with the component; it has no reflected form.
    v.Visit("CountDown", CountDown);
    v.Visit("Help", Help);
    v.Visit("pauseBtn", pauseBtn);
    v.Visit("BackBtn", BackBtn);
    v.Visit("ShieldPopup", ShieldPopup);
    v.Visit("BoosterBtn", BoosterBtn);
    v.Visit("BoosterEffect", BoosterEffect);
    v.Visit("Controlls", Controlls);
    v.Visit("DamageBar", DamageBar);
    v.Visit("FullNitroImage", FullNitroImage);
    v.Visit("DamageAmount", DamageAmount);
    v.Visit("NitroCountDownTxt", NitroCountDownTxt);
    v.Visit("fillamount", fillamount);
    v.Visit("isOnce", isOnce);
    v.Visit("GameFinish", GameFinish);
    v.Visit("_level", _level);
}

const OperationTable& IngameManager::Operations() const {
    // The Invoke, InvokeRepeating and CancelInvoke calls below use these same strings, so a name
    // changed here must be changed there too.
    static const OperationTable table =
        OperationTable::Of<IngameManager>(
            {
                {"Retry", &IngameManager::Retry},
                {"Home", &IngameManager::Home},
                {"ShowShieldPage", &IngameManager::ShowShieldPage},
                {"StartCountDown", &IngameManager::StartCountDown},
                {"HideShiedPoup", &IngameManager::HideShiedPoup},
                {"ActivatedShield", &IngameManager::ActivatedShield},
                {"DeActivateShield", &IngameManager::DeActivateShield},
                {"HideHelp", &IngameManager::HideHelp},
                {"HideCountDown", &IngameManager::HideCountDown},
            })
            .Add("CheckDamag", &IngameManager::CheckDamag);
    return table;
}

int IngameManager::SkyIndexOf(int level) {
    if (level < 1 || level > 15) return -1;
    // The skies repeat every three levels: levels 1, 2 and 3 give 0, 1 and 2, and level 4 starts
    // again at 0.
    return (level - 1) % 3;
}

void IngameManager::Awake() {
    Obj = this;

    // These flags are static and outlive the scene, so without a reset the last race's result
    // would carry into this one.
    LevelCompletePage::IsAiFirst = false;
    LevelCompletePage::IsFromLevelCom = false;
    LevelCompletePage::IsPlayerFirst = false;
    RaceObjects::Show(BoosterEffect, false);
    LevelFailPage::isTimeUP = false;
    isShieldActivated = false;
    RaceObjects::Show(BoosterBtn, false);

    if (Menu::isSinglePlayer) {
        RaceObjects::Show(BackBtn, false);
        RaceObjects::Show(pauseBtn, true);
    } else {
        RaceObjects::Show(pauseBtn, false);
        RaceObjects::Show(BackBtn, true);
        RaceObjects::Show(Controlls, false);
        if (DamageBar) RaceObjects::ShowParent(DamageBar->gameObject(), false);
        // Replaces the stored level before the index below is taken, so the track, the sky and the
        // reported page all follow the drawn level.
        LevelSelectionPage::CurrentLevel = Random::Range(1, 6);
    }
    // A level number without a track template creates no track rather than reading past the
    // list.
    const int index = LevelSelectionPage::CurrentLevel - 1;
    if (index >= 0 && index < static_cast<int>(AllLevels.size()) && AllLevels[index]) {
        _level = Instantiate(*AllLevels[index]);
        _level->SetActive(true);
    }

    RaceObjects::Show(CountDown, false);
}

void IngameManager::Start() {
    // Health starts full whatever value the scene's component carried.
    DamageAmount = 100.0f;
    StartTrafficIndex = 0;

    if (GameObject* marker = GameObject::Find(TrackNames::PlayerStart)) {
        // The marker only supplies a position, so its own mesh is hidden.
        RaceObjects::SetRendererEnabled(*marker, false);
        const int bus = UpgradePage::CurrentBusNo;
        // A bus number without a template leaves `_player` unset, which is why the shield code
        // tests it before use.
        if (bus >= 0 && bus < static_cast<int>(ALLBUSES.size()) && ALLBUSES[bus]) {
            _player = Instantiate(*ALLBUSES[bus]);
            _player->SetActive(true);
            _player->transform()->SetPosition(marker->transform()->position());
            if (auto* controller = _player->GetComponent<VehicleController>()) {
                PlayerSpeed = controller->maxSpeed;
            }
        }
    }

    if (!Menu::isSinglePlayer) {
        if (GameObject* marker = GameObject::Find(TrackNames::AiStart)) {
            const int pick = Random::Range(0, static_cast<int>(ALLAIBUSES.size()));
            // A pick of 0 from an empty list fails this bound, and the race goes on without an
            // opponent.
            if (pick < static_cast<int>(ALLAIBUSES.size()) && ALLAIBUSES[pick]) {
                GameObject* ai = Instantiate(*ALLAIBUSES[pick]);
                _ai[0] = ai;
                ai->SetActive(true);
                ai->transform()->SetPosition(marker->transform()->position());
                if (auto* driver = ai->GetComponent<AiCarController>()) {
                    // Gives the opponent the same top speed as the player's bus, so the player
                    // must be set up first. The driver then stays disabled until HideCountDown.
                    driver->maxSpeed = PlayerSpeed;
                    driver->SetEnabled(false);
                }
                if (Transform* posi = ai->transform()->Find(RaceTags::MyPosi)) {
                    if (auto* label = posi->GetComponent<TextMesh>()) label->text.clear();
                }
            }
            RaceObjects::SetRendererEnabled(*marker, false);
        }
    }

    const int sky = SkyIndexOf(LevelSelectionPage::CurrentLevel);
    // A level outside 1 to 15, or a SkyBox list that is too short, leaves the current sky as it
    // is.
    if (sky >= 0 && sky < static_cast<int>(SkyBox.size())) Sky::Set(SkyBox[sky]);

    if (LevelSelectionPage::CurrentLevel == 1 && Menu::isSinglePlayer && !isOnce) {
        ShowHelpOnce();
    } else if (!Menu::isSinglePlayer) {
        // Called here less to hide the help than to start the multiplayer count-down.
        // Single-player levels other than the first take neither branch.
        HideHelp();
    }

    // A finish that is already wired is kept; otherwise it is looked up by tag in the track
    // created in Awake.
    if (!GameFinish) GameFinish = GameObject::FindWithTag(TrackNames::FinishTag);

    RaceHooks::ReportPage(RaceHooks::InGame, LevelSelectionPage::CurrentLevel, 0);
}

void IngameManager::ShowHelpOnce() {
    // Set first, so that HideShiedPoup, which tests the same flag, does not show the help a second
    // time.
    isOnce = true;
    RaceObjects::Show(Help, true);
    Invoke("HideHelp", 5.0f);
}

void IngameManager::HideHelp() {
    RaceObjects::Show(Help, false);
    // In single-player the chain ends here; only multiplayer goes on to the five-second
    // count-down.
    if (Menu::isSinglePlayer) return;
    RaceObjects::Show(CountDown, true);
    Invoke("HideCountDown", 5.0f);
}

void IngameManager::HideCountDown() {
    RaceObjects::Show(Controlls, true);
    RaceObjects::Show(CountDown, false);
    if (!Menu::isSinglePlayer && _ai[0]) {
        if (auto* driver = _ai[0]->GetComponent<AiCarController>()) driver->SetEnabled(true);
    }
}

// `Amount` only fills the bar; the failure test reads DamageAmount. Callers must therefore lower
// DamageAmount before calling this.
void IngameManager::CheckDamag(float Amount) {
    if (DamageBar) DamageBar->SetFillAmount(Amount);
    UIManager* pages = UIManager::Obj.Get();
    // The LevelOver test keeps further hits on a wrecked bus from failing a level that has already
    // ended.
    if (DamageAmount <= 0.0f && pages && !pages->LevelOver()) {
        pages->ShowLevelFail(FailReason::Wrecked);
    }
}

void IngameManager::ShowShieldPage() {
    if (UIManager::Obj) UIManager::Obj->isGamePaused = true;
    RaceObjects::Show(ShieldPopup, true);
    InvokeRepeating("StartCountDown", 0.01f, 0.01f);
}

void IngameManager::StartCountDown() {
    // At 0.25 a tick and a tick every 0.01 s, the 100 units last 400 ticks, about 4 seconds. The
    // 400th tick reaches 0 and closes the offer.
    fillamount -= 0.25f;
    if (fillamount > 0.0f) {
        if (FullNitroImage) FullNitroImage->SetFillAmount(fillamount / 100.0f);
        // Rounds halves to the even neighbour, as the default floating-point mode does.
        const long shown = std::lrint(fillamount / 100.0f * 5.0f);
        if (NitroCountDownTxt) NitroCountDownTxt->text = std::to_string(shown);
    } else {
        HideShiedPoup();
    }
}

// Reached both when the offer runs out and when it is accepted. Cancelling the repeat matters:
// fillamount is not refilled, so each further tick would end up here again.
void IngameManager::HideShiedPoup() {
    if (UIManager::Obj) UIManager::Obj->isGamePaused = false;
    RaceObjects::Show(ShieldPopup, false);
    CancelInvoke("StartCountDown");
    if (LevelSelectionPage::CurrentLevel == 1 && Menu::isSinglePlayer && !isOnce) {
        ShowHelpOnce();
    }
}

void IngameManager::ActivatedShield() {
    // Closes the offer first, which stops its ticking and lifts the pause before the five seconds
    // of shield begin.
    HideShiedPoup();
    isShieldActivated = true;
    RaceObjects::Show(BoosterBtn, false);
    RaceObjects::Show(BoosterEffect, true);
    if (_player) {
        if (auto* contacts = _player->GetComponent<CheckTrigger>()) contacts->ShowShieldEffect();
    }
    Invoke("DeActivateShield", 5.0f);
}

void IngameManager::DeActivateShield() {
    if (UIManager::Obj) UIManager::Obj->isGamePaused = false;
    isShieldActivated = false;
    RaceObjects::Show(BoosterEffect, false);
    if (_player) {
        if (auto* contacts = _player->GetComponent<CheckTrigger>()) contacts->HideShieldEffect();
    }
}

void IngameManager::Retry() {
    // The level and bus choices are static, so the reloaded scene builds from them again; in
    // multiplayer Awake draws a new level.
    SceneManager::LoadScene(SceneNames::Race);
}

void IngameManager::Home() {
    SceneManager::LoadScene(SceneNames::Menu);
}

}  // namespace br
