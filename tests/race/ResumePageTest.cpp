/*
 * Drives a race into the resume offer and checks the ways out of it: resuming, closing it, or
 * letting its countdown run dry. The tests build the scene, step one frame so Start has run, then
 * either starve the static game timer or open the page by hand. Results are read back from the UI
 * manager's flags, the pages' active state and the HUD.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "menu/LevelSelectionPage.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/IngameManager.h"
#include "race/LevelFailPage.h"
#include "race/ResumePage.h"
#include "race/UIManager.h"

using namespace br;

namespace {

class ResumePageTest : public RaceFixture {
protected:
    void RunOutOfTime() {
        UIManager::GameTimer = 0.02f;
        ASSERT_TRUE(runner.StepUntil([] { return LevelFailPage::isTimeUP; }, 10));
    }
};

}  // namespace

TEST_F(ResumePageTest, ResumeGrantsSixtySecondsAndClosesTheOffer) {
    LevelSelectionPage::CurrentLevel = 2;
    BuildRace();
    Step();
    RunOutOfTime();
    resume->ResumeNow();
    EXPECT_EQ(UIManager::GameTimer, 60.0f);
    EXPECT_FALSE(LevelFailPage::isTimeUP);
    EXPECT_FALSE(resume->gameObject()->activeSelf());
    EXPECT_FALSE(ui->isGamePaused);
    Step();
    EXPECT_EQ(timerText->text, "01:00");
}

TEST_F(ResumePageTest, AllOffersOfALevelShareOneCountDown) {
    LevelSelectionPage::CurrentLevel = 2;
    BuildRace();
    Step();
    RunOutOfTime();
    StepSeconds(3.0f);
    resume->ResumeNow();
    // The fill loses 0.12 a tick at 100 ticks a second: 3 s cost 301 ticks, or 36.12, leaving
    // 63.88. At 12 a second that lasts about 5.3 s more.
    EXPECT_NEAR(resume->fillamount, 100.0f - 0.12f * 301.0f, 0.2f);

    // The second time-up has only the remaining 5.3 s left.
    RunOutOfTime();
    EXPECT_TRUE(resume->gameObject()->activeSelf());
    StepSeconds(5.1f);
    EXPECT_FALSE(ui->IsLevelFail);
    StepSeconds(0.4f);
    EXPECT_TRUE(ui->IsLevelFail);
    EXPECT_TRUE(fail->gameObject()->activeSelf());
    EXPECT_FALSE(resume->gameObject()->activeSelf());
}

TEST_F(ResumePageTest, AnOfferLeftToRunOutFailsTheLevelAfterAbout8Point3Seconds) {
    LevelSelectionPage::CurrentLevel = 3;
    BuildRace();
    Step();
    RunOutOfTime();
    // A full 100 drains in 100 / 12 = 8.33 s, so 8.2 s still leaves a sliver and 8.4 s is past the
    // end.
    StepSeconds(8.2f);
    EXPECT_FALSE(ui->IsLevelFail);
    EXPECT_GT(resume->FillImage->fillAmount(), 0.0f);
    StepSeconds(0.2f);
    EXPECT_TRUE(ui->IsLevelFail);
    EXPECT_FALSE(resume->IsInvoking("StartCountDown"));
}

TEST_F(ResumePageTest, ResumeRepairsAWreckedBus) {
    BuildRace();
    Step();
    // No damage points left with time on the clock selects the repair offer, not the time-up one.
    level->DamageAmount = 0.0f;
    UIManager::GameTimer = 30.0f;
    ui->isGamePaused = true;
    resume->Open();
    EXPECT_EQ(resumeTitle->text, "REPAIR VEHICLE NOW !");
    resume->ResumeNow();
    EXPECT_EQ(level->DamageAmount, 100.0f);
    EXPECT_EQ(damageBar->fillAmount(), 1.0f);
    // Time was left, so none is granted.
    EXPECT_EQ(UIManager::GameTimer, 30.0f);
}

TEST_F(ResumePageTest, GivingUpFailsTheLevel) {
    BuildRace();
    Step();
    RunOutOfTime();
    resume->CloseBtn();
    EXPECT_TRUE(ui->IsLevelFail);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(ui->isGamePaused);
}
