/*
 * Runs the offer to carry on after time or health has run out. Open starts a repeating tick that
 * drains the count-down; ResumeNow restores what ran out and closes, while CloseBtn, or the
 * count-down reaching zero, closes and fails the level.
 */
#include "race/ResumePage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/IngameManager.h"
#include "race/LevelFailPage.h"
#include "race/UIManager.h"

namespace br {

void ResumePage::Reflect(FieldVisitor& v) {
    v.Visit("ResumeNowBtn", ResumeNowBtn);
    v.Visit("WatchVideoBtn", WatchVideoBtn);
    v.Visit("resumeTimer", resumeTimer);
    v.Visit("fillamount", fillamount);
    v.Visit("FillImage", FillImage);
    v.Visit("Tittle", Tittle);
}

const OperationTable& ResumePage::Operations() const {
    static const OperationTable table = OperationTable::Of<ResumePage>({
        {"Open", &ResumePage::Open},
        {"Close", &ResumePage::Close},
        {"CloseBtn", &ResumePage::CloseBtn},
        {"ResumeNow", &ResumePage::ResumeNow},
        {"StartCountDown", &ResumePage::StartCountDown},
        {"WatchVideo", &ResumePage::WatchVideo},
    });
    return table;
}

void ResumePage::Awake() {
    Obj = this;
}

void ResumePage::Open() {
    gameObject()->SetActive(true);
    // The offer counts down on game time, so the page runs the clock while the level stays
    // halted by isGamePaused.
    Time::SetTimeScale(1.0f);
    InvokeRepeating("StartCountDown", 0.0f, 0.01f);
    if (UIManager::Obj) UIManager::Obj->isGamePaused = true;
    if (Tittle) Tittle->text = LevelFailPage::isTimeUP ? "TIME UP !" : "REPAIR VEHICLE NOW !";
}

void ResumePage::Close() {
    gameObject()->SetActive(false);
    // Ends the ticks but leaves fillamount alone: an offer closed at 40 starts the next one at 40.
    CancelInvoke("StartCountDown");
    Time::SetTimeScale(1.0f);
    if (UIManager::Obj) UIManager::Obj->isGamePaused = false;
}

void ResumePage::CloseBtn() {
    Close();
    if (UIManager::Obj) UIManager::Obj->ShowLevelFail(FailReason::TimeUp);
}

void ResumePage::ResumeNow() {
    // Time and health are restored independently: with 25 seconds left and no health, the timer
    // stays at 25 and only the health returns to 100.
    if (UIManager::GameTimer <= 0.0f) {
        UIManager::GameTimer = resumeTimer;
        // The flag is static and picks the title in Open, so left set it would label a later
        // repair offer as time up.
        LevelFailPage::isTimeUP = false;
    }
    if (IngameManager* level = IngameManager::Obj.Get(); level && level->DamageAmount <= 0.0f) {
        level->DamageAmount = 100.0f;
        level->CheckDamag(1.0f);
    }
    Close();
}

void ResumePage::StartCountDown() {
    // At 0.12 per 0.01 s tick, a full 100 lasts about 834 ticks.
    fillamount -= 0.12f;
    if (fillamount > 0.0f) {
        if (FillImage) FillImage->SetFillAmount(fillamount / 100.0f);
    } else {
        CancelInvoke("StartCountDown");
        CloseBtn();
    }
}

}  // namespace br
