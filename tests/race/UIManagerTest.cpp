/*
 * Checks the race's UIManager: its level timer, its win and fail results and its steering toggle.
 * A test first sets any level or mode it needs, then calls BuildRace and steps one frame, so that
 * the choice is in place when the manager starts. After that it writes the timer or calls the
 * manager directly and reads the result from the texts, pages and flags. The timer, the level, the
 * mode and the steering index are static, so they belong to no single race object.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/OnScreenControls.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/ResumePage.h"
#include "race/UIManager.h"

using namespace br;

namespace {

// Pairs a level number with the clock text it should start from, two digits each for minutes and
// seconds.
struct TimerCase {
    int level;
    const char* shown;
};

class UIManagerTimerTest : public RaceFixture, public ::testing::WithParamInterface<TimerCase> {};

}  // namespace

TEST_P(UIManagerTimerTest, ShowsTheLevelsLimitAfterTheFirstFrame) {
    LevelSelectionPage::CurrentLevel = GetParam().level;
    BuildRace();
    Step();
    // Rounding up keeps this steady: should the first frame already have taken its slice from the
    // 80 seconds of level 2, the clock still reads 01:20 and not 01:19.
    EXPECT_EQ(timerText->text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Levels, UIManagerTimerTest,
                         ::testing::Values(TimerCase{1, "02:00"}, TimerCase{2, "01:20"},
                                           TimerCase{6, "01:40"}, TimerCase{9, "02:10"},
                                           TimerCase{15, "03:00"}));

using UIManagerTest = RaceFixture;

TEST_F(UIManagerTest, TimeUpShowsZeroAndOpensTheResumeOffer) {
    LevelSelectionPage::CurrentLevel = 2;
    BuildRace();
    Step();
    // Leaves a little over a second, so that time runs out through the normal count and not by
    // being set to zero.
    UIManager::GameTimer = 1.01f;
    ASSERT_TRUE(runner.StepUntil([] { return LevelFailPage::isTimeUP; }, 120));
    EXPECT_EQ(timerText->text, "00:00");
    // The last frame may carry the timer below zero, hence no test for equality, while the text
    // must still read exactly zero.
    EXPECT_LE(UIManager::GameTimer, 0.0f);
    EXPECT_TRUE(resume->gameObject()->activeSelf());
    EXPECT_EQ(resumeTitle->text, "TIME UP !");
    // The pause is a flag of the manager and does not stop the engine's clock.
    EXPECT_TRUE(ui->isGamePaused);
    // The offer runs its count-down on game time.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The halted timer does not count on.
    StepSeconds(1.0f);
    EXPECT_EQ(timerText->text, "00:00");
}

TEST_F(UIManagerTest, ShowsWholeSecondsRoundedUp) {
    LevelSelectionPage::CurrentLevel = 2;
    BuildRace();
    Step();
    // One frame later a little under 61.5 is left, which rounds up to 62 seconds: one minute and a
    // remainder of two.
    UIManager::GameTimer = 61.5f;
    Step();
    EXPECT_EQ(timerText->text, "01:02");
    EXPECT_EQ(ui->min, 1);
    EXPECT_EQ(ui->sec, 2);
}

TEST_F(UIManagerTest, MultiplayerHidesTheTimerAndNeverCounts) {
    Menu::isSinglePlayer = false;
    BuildRace();
    Step();
    const float limit = UIManager::GameTimer;
    StepSeconds(2.0f);
    EXPECT_FALSE(timerText->gameObject()->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(UIManager::GameTimer, limit);
    // Level numbers start at 1 and the table at 0. Equality with the table entry also shows that
    // the first frame, stepped before the limit was read, took nothing off.
    EXPECT_EQ(limit, ui->LevelTimer[LevelSelectionPage::CurrentLevel - 1]);
}

TEST_F(UIManagerTest, ResultsAreFinalAndExcludeEachOther) {
    BuildRace();
    Step();
    ui->ShowLevelComplete();
    // Both this call and the repeated finish below must be ignored; a single win jingle shows that
    // the repeat did not run the page again.
    ui->ShowLevelFail();
    ui->ShowLevelComplete();
    EXPECT_TRUE(ui->IsLevelComplete);
    EXPECT_FALSE(ui->IsLevelFail);
    EXPECT_TRUE(complete->gameObject()->activeSelf());
    EXPECT_FALSE(fail->gameObject()->activeSelf());
    EXPECT_EQ(winJingles, 1);
    EXPECT_EQ(failJingles, 0);
}

TEST_F(UIManagerTest, FailFirstRefusesTheFinish) {
    BuildRace();
    Step();
    ui->ShowLevelFail();
    ui->ShowLevelComplete();
    EXPECT_TRUE(ui->IsLevelFail);
    EXPECT_FALSE(ui->IsLevelComplete);
    EXPECT_FALSE(complete->gameObject()->activeSelf());
    EXPECT_EQ(failJingles, 1);
}

// Single player with the controls on screen, and race mode during the count-down, when the
// control set is hidden but still takes the new mode.
class SteeringToggleTest : public RaceFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SteeringToggleTest, AlternatesShowsTheNextModeAndSwitchesTheControls) {
    Menu::isSinglePlayer = GetParam();
    BuildRace();
    Step();
    ASSERT_EQ(controls->activeSelf(), GetParam());
    auto* set = controls->GetComponent<OnScreenControls>();
    // The toggle goes from 2 to 0 and back, past 1. The icon shows the mode that the next press
    // brings: with arrow buttons in use it is the wheel, and with the wheel in use it is the
    // arrows.
    ASSERT_EQ(UIManager::SteerIndex, 2);
    ui->ChangeSteer();
    EXPECT_EQ(UIManager::SteerIndex, 0);
    EXPECT_EQ(steerIcon->sprite.name, "steer");
    EXPECT_EQ(set->controllerMode, OnScreenControls::ArrowButtons);
    ui->ChangeSteer();
    EXPECT_EQ(UIManager::SteerIndex, 2);
    EXPECT_EQ(steerIcon->sprite.name, "arrow");
    EXPECT_EQ(set->controllerMode, OnScreenControls::SteeringWheel);
}

INSTANTIATE_TEST_SUITE_P(Modes, SteeringToggleTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SinglePlayer" : "Race"; });

TEST_F(UIManagerTest, SteeringIndexOutsideTheModesIsPassedOnUnchanged) {
    BuildRace();
    Step();
    // The index 1 is neither of the two values that the toggle swaps. It stays as it is and leaves
    // the icon without a picture, yet the controls still receive it and go to tilt.
    UIManager::SteerIndex = 1;
    ui->ChangeSteer();
    EXPECT_EQ(UIManager::SteerIndex, 1);
    EXPECT_TRUE(steerIcon->sprite.empty());
    EXPECT_EQ(controls->GetComponent<OnScreenControls>()->controllerMode, OnScreenControls::Tilt);
}
