/*
 * Checks the race's clock, its pause, offer and result pages and the steering switch on a race
 * that RaceFixture builds. Where a test needs a certain level or mode, it sets the static choice
 * before BuildRace, then runs one Step so the scene has started before anything is read. From
 * there it writes the static UIManager::GameTimer or calls a UIManager method, and reads the
 * outcome from labels, page objects, flags and jingle counts. A halt has two separate signs,
 * isGamePaused and Time::timeScale, and the tests tell them apart.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/OnScreenControls.h"
#include "race/IngameManager.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/PausePage.h"
#include "race/ResumePage.h"
#include "race/UIManager.h"

using namespace br;

namespace {

// A level, counted from 1, and the clock text expected for its time limit.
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
    // Seconds are rounded up, so a limit of 120 s still reads 02:00 if the first frame has already
    // taken a little off it.
    EXPECT_EQ(timerText->text, GetParam().shown);
}

// In seconds these limits are 120, 80, 100, 130 and 180.
INSTANTIATE_TEST_SUITE_P(Levels, UIManagerTimerTest,
                         ::testing::Values(TimerCase{1, "02:00"}, TimerCase{2, "01:20"},
                                           TimerCase{6, "01:40"}, TimerCase{9, "02:10"},
                                           TimerCase{15, "03:00"}));

using UIManagerTest = RaceFixture;

TEST_F(UIManagerTest, TimeUpShowsZeroAndOpensTheResumeOffer) {
    LevelSelectionPage::CurrentLevel = 2;
    BuildRace();
    Step();
    // Just over a second is left, so the clock runs out by counting down. The 120 frames are a
    // bound: if time is not up by then, the test stops here.
    UIManager::GameTimer = 1.01f;
    ASSERT_TRUE(runner.StepUntil([] { return LevelFailPage::isTimeUP; }, 120));
    EXPECT_EQ(timerText->text, "00:00");
    // The last frame may carry the timer below zero, while the label has to stop at 00:00.
    EXPECT_LE(UIManager::GameTimer, 0.0f);
    EXPECT_TRUE(resume->gameObject()->activeSelf());
    EXPECT_EQ(resumeTitle->text, "TIME UP !");
    // The halt is this flag alone; the time scale stays at 1.
    EXPECT_TRUE(ui->isGamePaused);
    // The offer runs its count-down on game time.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The halted timer does not count on.
    StepSeconds(1.0f);
    EXPECT_EQ(timerText->text, "00:00");
}

// Losing the window's focus pauses the race only while it runs: an open time-up or shield
// offer keeps running under its own count-down (closing a pause page over it would clear the
// halt while the offer is still up), and a finished level stays as it is.
TEST_F(UIManagerTest, FocusLossPausesOnlyARunningRace) {
    enum class State { Running, TimeUpOffer, ShieldOffer, Paused, Complete, Failed };
    struct Case {
        State state;
        bool pauses;
    };
    for (const Case& c : {Case{State::Running, true}, Case{State::TimeUpOffer, false},
                          Case{State::ShieldOffer, false}, Case{State::Paused, false},
                          Case{State::Complete, false}, Case{State::Failed, false}}) {
        // A failure prints the state's number, for example 2 for ShieldOffer.
        SCOPED_TRACE(static_cast<int>(c.state));
        // The framework has already called SetUp once and calls TearDown after the body, so each
        // round takes the last scene down before setting up its own. That keeps the calls paired.
        TearDown();
        SetUp();
        LevelSelectionPage::CurrentLevel = 2;
        BuildRace();
        Step();
        switch (c.state) {
            case State::Running:
                break;
            case State::TimeUpOffer:
                UIManager::GameTimer = 0.5f;
                ASSERT_TRUE(runner.StepUntil([] { return LevelFailPage::isTimeUP; }, 60));
                break;
            case State::ShieldOffer:
                level->ShowShieldPage();
                break;
            case State::Paused:
                ui->ShowPausePage();
                break;
            case State::Complete:
                ui->ShowLevelComplete();
                break;
            case State::Failed:
                ui->ShowLevelFail();
                break;
        }
        // Taken once the state is entered and before the focus is lost, because the states differ
        // in what they leave halted. The cases that must not pause are compared with these values.
        const bool wasPaused = pause->gameObject()->activeSelf();
        const bool halted = ui->isGamePaused;
        const float scale = Time::timeScale();
        ui->PauseOnFocusLoss();
        // In the Paused case no new pause is expected, yet the page is already open and has to
        // stay so: false || true gives true.
        EXPECT_EQ(pause->gameObject()->activeSelf(), c.pauses || wasPaused);
        if (c.pauses) {
            EXPECT_TRUE(ui->isGamePaused);
            // A pause stops game time as well as setting the flag, unlike the time-up offer.
            EXPECT_EQ(Time::timeScale(), 0.0f);
            continue;
        }
        EXPECT_EQ(ui->isGamePaused, halted);
        EXPECT_EQ(Time::timeScale(), scale);
    }
}

// Under an open offer, the level clock stands while the offer's own count-down goes on.
TEST_F(UIManagerTest, OfferKeepsItsHaltThroughAFocusLoss) {
    LevelSelectionPage::CurrentLevel = 2;
    BuildRace();
    Step();
    UIManager::GameTimer = 0.5f;
    ASSERT_TRUE(runner.StepUntil([] { return LevelFailPage::isTimeUP; }, 60));
    // The fill shrinks as the offer runs. It could not be lower a second later if the focus loss
    // had stopped game time.
    const float offerLeft = resume->fillamount;
    ui->PauseOnFocusLoss();
    StepSeconds(1.0f);
    EXPECT_TRUE(ui->isGamePaused);
    EXPECT_TRUE(resume->gameObject()->activeSelf());
    EXPECT_LT(resume->fillamount, offerLeft);
    EXPECT_EQ(timerText->text, "00:00");
}

TEST_F(UIManagerTest, ShowsWholeSecondsRoundedUp) {
    LevelSelectionPage::CurrentLevel = 2;
    BuildRace();
    Step();
    // One frame later the timer is a little under 61.5, which rounds up to 62 whole seconds: 1
    // minute and 2 seconds.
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
    // The label's parent is what gets hidden, so the check is made there and not on the label
    // itself.
    EXPECT_FALSE(timerText->gameObject()->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(UIManager::GameTimer, limit);
    // Levels count from 1 and the array from 0. The exact match also shows that the first frame
    // took nothing off the limit.
    EXPECT_EQ(limit, ui->LevelTimer[LevelSelectionPage::CurrentLevel - 1]);
}

TEST_F(UIManagerTest, ResultsAreFinalAndExcludeEachOther) {
    BuildRace();
    Step();
    ui->ShowLevelComplete();
    ui->ShowLevelFail();
    ui->ShowLevelComplete();
    EXPECT_TRUE(ui->IsLevelComplete);
    EXPECT_FALSE(ui->IsLevelFail);
    EXPECT_TRUE(complete->gameObject()->activeSelf());
    EXPECT_FALSE(fail->gameObject()->activeSelf());
    // One jingle after two calls of ShowLevelComplete shows that the repeat did nothing.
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
    // Index 2 is the steering wheel and 0 the arrow buttons. The icon shows the mode that the next
    // press would bring, so it reads "steer" at 0 and "arrow" at 2.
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

// The lambda names the two runs, which would otherwise be told apart by number.
INSTANTIATE_TEST_SUITE_P(Modes, SteeringToggleTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SinglePlayer" : "Race"; });

// ChangeSteer swaps 0 and 2 only. Index 1 stays as it is, leaves the icon without a sprite and
// puts the controls in Tilt.
TEST_F(UIManagerTest, SteeringIndexOutsideTheModesIsPassedOnUnchanged) {
    BuildRace();
    Step();
    UIManager::SteerIndex = 1;
    ui->ChangeSteer();
    EXPECT_EQ(UIManager::SteerIndex, 1);
    EXPECT_TRUE(steerIcon->sprite.empty());
    EXPECT_EQ(controls->GetComponent<OnScreenControls>()->controllerMode, OnScreenControls::Tilt);
}
