/*
 * Checks the pages that halt a race: pause and quit. Both stop the game through the global time
 * scale, and their exits must set it back to 1. Pausing also sets ui->isGamePaused. Scene loads
 * requested by the buttons happen on the following step.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "platform/core/Time.h"
#include "race/IngamQuitPage.h"
#include "race/LevelFailPage.h"
#include "race/PausePage.h"
#include "race/UIManager.h"
#include "state/LoadingPage.h"

using namespace br;

using PausePageTest = RaceFixture;

TEST_F(PausePageTest, PauseFreezesTheRaceAndContinueResumesIt) {
    BuildRace();
    Step();
    const float before = UIManager::GameTimer;
    ui->ShowPausePage();
    EXPECT_TRUE(pause->gameObject()->activeSelf());
    EXPECT_TRUE(ui->isGamePaused);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Frames still run at a time scale of 0, so the timer gets its chance to move and must not.
    StepSeconds(2.0f);
    EXPECT_EQ(UIManager::GameTimer, before);

    pause->ContinueGame();
    EXPECT_FALSE(pause->gameObject()->activeSelf());
    EXPECT_FALSE(ui->isGamePaused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Step();
    // GameTimer counts down, so a smaller value shows that the race runs again.
    EXPECT_LT(UIManager::GameTimer, before);
}

TEST_F(PausePageTest, RetryReloadsTheRaceBehindTheLoadingPage) {
    BuildRace();
    Step();
    ui->ShowPausePage();
    pause->Retry();
    EXPECT_TRUE(loading->gameObject()->activeSelf());
    // The scale is restored before the reload; left at 0 it would freeze the new race too.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Step();
    EXPECT_EQ(raceLoads, 1);
    EXPECT_EQ(ActiveScene(), "Theme_1");
}

TEST_F(PausePageTest, HomeLoadsTheMenu) {
    BuildRace();
    Step();
    // Home is called without opening the page, so it must not depend on a pause.
    pause->Home();
    Step();
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(ActiveScene(), "Menu");
}

using QuitPageTest = RaceFixture;

TEST_F(QuitPageTest, OpenFreezesTimeAndNoResumes) {
    BuildRace();
    Step();
    ui->ShowQuitPage();
    EXPECT_TRUE(quit->gameObject()->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The quit page halts by the time scale alone.
    EXPECT_FALSE(ui->isGamePaused);
    quit->NoClick();
    EXPECT_FALSE(quit->gameObject()->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(ui->IsLevelFail);
}

TEST_F(QuitPageTest, QuittingCountsAsFailing) {
    BuildRace();
    Step();
    ui->ShowQuitPage();
    quit->YesClick();
    EXPECT_TRUE(ui->IsLevelFail);
    EXPECT_TRUE(fail->gameObject()->activeSelf());
    EXPECT_FALSE(quit->gameObject()->activeSelf());
    // Failing by quitting must release the time scale as well.
    EXPECT_EQ(Time::timeScale(), 1.0f);
}
