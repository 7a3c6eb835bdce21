/*
 * Checks how a race is set up and timed: spawning, level-dependent help and sky, the damage bar,
 * the shield offer and the multiplayer start. Static settings such as CurrentLevel and
 * isSinglePlayer are written before BuildRace, which reads them; some results are visible straight
 * after the build and others after the first step. Timed behaviour is tested by stepping to just
 * before and just after its limit. The shield count-down is also driven by hand, one tick per
 * call.
 */
#include <gtest/gtest.h>

#include <set>

#include "RaceFixture.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "platform/core/Engine.h"
#include "platform/render/Sky.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/vehicle/AiCarController.h"
#include "race/CheckTrigger.h"
#include "race/IngameManager.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/RaceHooks.h"
#include "race/UIManager.h"

using namespace br;

using IngameManagerTest = RaceFixture;

TEST_F(IngameManagerTest, PlacesTheChosenBusAtTheStartMarker) {
    LevelSelectionPage::CurrentLevel = 2;
    BuildRace();
    Step();
    ASSERT_NE(Bus(), nullptr);
    EXPECT_TRUE(Bus()->activeSelf());
    // Only x and z are compared with the marker, because the bus begins to fall at once and its
    // height changes.
    EXPECT_NEAR(Bus()->transform()->position().x, 0.0f, 0.01f);
    EXPECT_NEAR(Bus()->transform()->position().z, 0.0f, 0.01f);
    // The speed matches the maxSpeed of 90 that the fixture gives its bus template.
    EXPECT_EQ(level->PlayerSpeed, 90.0f);
    EXPECT_EQ(level->DamageAmount, 100.0f);
    EXPECT_EQ(Opponent(), nullptr);
    EXPECT_EQ(level->GameFinish.Get(), finish);
    // The whole list is compared, so the start of a race must send exactly one report, with the
    // level and a score of 0.
    EXPECT_EQ(reports, (std::vector<PageReport>{{RaceHooks::InGame, 2, 0}}));
}

// These flags are static and outlive a scene, so they are dirtied first to show that a new race
// does not inherit them. Most are clear as soon as BuildRace returns; the traffic index is checked
// after the first step.
TEST_F(IngameManagerTest, ClearsTheResultFlagsOnEveryLoad) {
    LevelCompletePage::IsPlayerFirst = true;
    LevelCompletePage::IsAiFirst = true;
    LevelCompletePage::IsFromLevelCom = true;
    LevelFailPage::isTimeUP = true;
    IngameManager::isShieldActivated = true;
    IngameManager::StartTrafficIndex = 3;
    BuildRace();
    EXPECT_FALSE(LevelCompletePage::IsPlayerFirst);
    EXPECT_FALSE(LevelCompletePage::IsAiFirst);
    EXPECT_FALSE(LevelCompletePage::IsFromLevelCom);
    EXPECT_FALSE(LevelFailPage::isTimeUP);
    EXPECT_FALSE(IngameManager::isShieldActivated);
    EXPECT_FALSE(level->BoosterBtn->activeSelf());
    Step();
    EXPECT_EQ(IngameManager::StartTrafficIndex, 0);
}

TEST_F(IngameManagerTest, LevelOneShowsItsHelpForFiveSeconds) {
    LevelSelectionPage::CurrentLevel = 1;
    BuildRace();
    Step();
    EXPECT_TRUE(help->activeSelf());
    // Together with the step above this stops just short of five seconds, and the next 0.2 crosses
    // the limit.
    StepSeconds(4.9f);
    EXPECT_TRUE(help->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(help->activeSelf());
    // No count-down in single-player levels; the controls stay.
    EXPECT_FALSE(countDown->activeSelf());
    EXPECT_TRUE(controls->activeSelf());
}

TEST_F(IngameManagerTest, LevelTwoNeverShowsTheHelp) {
    LevelSelectionPage::CurrentLevel = 2;
    BuildRace();
    StepSeconds(1.0f);
    EXPECT_FALSE(help->activeSelf());
}

TEST_F(IngameManagerTest, SkyFollowsTheLevelGroup) {
    // Levels cycle through three skies by (level - 1) % 3: 1 and 4 give 0, 15 gives 14 % 3 = 2,
    // and 8 gives 7 % 3 = 1.
    for (int levelNumber : {1, 4, 15, 8}) {
        SCOPED_TRACE(levelNumber);
        Engine::Get().Reset();
        LevelSelectionPage::CurrentLevel = levelNumber;
        BuildRace();
        Step();
        EXPECT_EQ(Sky::current().name, level->SkyBox[(levelNumber - 1) % 3].name);
    }
}

TEST_F(IngameManagerTest, EmptyHealthFailsTheLevelOnlyWhileItRuns) {
    BuildRace();
    Step();
    // Completing the level first means it is no longer running, so empty health still updates the
    // bar but must not fail it.
    ui->ShowLevelComplete();
    level->DamageAmount = 0.0f;
    level->CheckDamag(0.0f);
    EXPECT_EQ(damageBar->fillAmount(), 0.0f);
    EXPECT_FALSE(ui->IsLevelFail);
    EXPECT_FALSE(fail->gameObject()->activeSelf());
}

TEST_F(IngameManagerTest, ShieldOfferLastsFourSecondsAndOnlyOnce) {
    LevelSelectionPage::CurrentLevel = 3;
    BuildRace();
    Step();
    level->ShowShieldPage();
    EXPECT_TRUE(ui->isGamePaused);
    EXPECT_TRUE(level->ShieldPopup->activeSelf());
    StepSeconds(0.5f);
    // Half a second is about an eighth of the four: the value falls from 100 to about 87.5, which
    // is 4.375 on the scale of 5 and shows as 4.
    EXPECT_EQ(level->NitroCountDownTxt->text, "4");
    StepSeconds(3.4f);
    EXPECT_TRUE(level->ShieldPopup->activeSelf());
    // The steps now add up to 4.1 seconds, just past the end, while the 3.9 before it still had
    // the popup open.
    StepSeconds(0.2f);
    EXPECT_FALSE(level->ShieldPopup->activeSelf());
    EXPECT_FALSE(ui->isGamePaused);

    // The count-down is never refilled: a second offer closes at its first tick.
    level->ShowShieldPage();
    Step(2);
    EXPECT_FALSE(level->ShieldPopup->activeSelf());
    // Closing the popup must also stop the repeating tick, or it would go on running behind the
    // race.
    EXPECT_FALSE(level->IsInvoking("StartCountDown"));
}

// Halves go to the even neighbour: 90 gives 4.5 and shows 4, 50 gives 2.5 and shows 2, 30 gives
// 1.5 and shows 2, and 10 gives 0.5 and shows 0.
TEST_F(IngameManagerTest, ShieldCountDownNumberRoundsHalvesToEven) {
    BuildRace();
    Step();
    level->ShowShieldPage();
    // Count-down value after the tick, and the number shown (value / 100 x 5).
    const struct {
        float after;
        const char* shown;
    } cases[] = {{99.75f, "5"}, {90.0f, "4"}, {87.5f, "4"}, {50.0f, "2"},
                 {30.0f, "2"},  {10.0f, "0"}, {0.25f, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        // One tick takes off 0.25, so starting that much higher lands exactly on the wanted value.
        // Quarters are exact in binary, so no rounding creeps in.
        level->fillamount = c.after + 0.25f;
        level->StartCountDown();
        EXPECT_EQ(level->NitroCountDownTxt->text, c.shown);
        EXPECT_FLOAT_EQ(level->FullNitroImage->fillAmount(), c.after / 100.0f);
    }
    EXPECT_TRUE(level->ShieldPopup->activeSelf());
    // The last case left 0.25, so this tick reaches zero and closes the popup.
    level->StartCountDown();
    EXPECT_FALSE(level->ShieldPopup->activeSelf());
}

TEST_F(IngameManagerTest, ShieldRunsForFiveSeconds) {
    BuildRace();
    Step();
    level->ActivatedShield();
    EXPECT_TRUE(IngameManager::isShieldActivated);
    EXPECT_TRUE(level->BoosterEffect->activeSelf());
    auto* contacts = Bus()->GetComponent<CheckTrigger>();
    EXPECT_TRUE(contacts->ShieldEffect->activeSelf());
    StepSeconds(5.1f);
    EXPECT_FALSE(IngameManager::isShieldActivated);
    EXPECT_FALSE(level->BoosterEffect->activeSelf());
    EXPECT_FALSE(contacts->ShieldEffect->activeSelf());
}

TEST_F(IngameManagerTest, MultiplayerDrawsATrackFromTheFirstFive) {
    std::set<int> drawn;
    // If the five tracks are equally likely, 30 draws miss a given one with chance 0.8^30, about
    // 0.1 percent. SetUp seeds the generator with a constant, which keeps the draws repeatable.
    for (int run = 0; run < 30; ++run) {
        Engine::Get().Reset();
        Menu::isSinglePlayer = false;
        // Level 12 lies outside the drawn range, so finding it in the set would mean the draw had
        // not replaced it.
        LevelSelectionPage::CurrentLevel = 12;
        BuildRace();
        drawn.insert(LevelSelectionPage::CurrentLevel);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(IngameManagerTest, MultiplayerReleasesControlsAndOpponentTogetherAfterFiveSeconds) {
    Menu::isSinglePlayer = false;
    BuildRace();
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_FALSE(level->pauseBtn->activeSelf());
    EXPECT_TRUE(level->BackBtn->activeSelf());
    // The bar's parent is what gets hidden, which takes the frame around the bar away too.
    EXPECT_FALSE(damageBar->gameObject()->transform()->parent()->gameObject()->activeSelf());
    Step();
    ASSERT_NE(Opponent(), nullptr);
    auto* driver = Opponent()->GetComponent<AiCarController>();
    EXPECT_EQ(driver->maxSpeed, level->PlayerSpeed);
    EXPECT_FALSE(driver->enabled());
    EXPECT_TRUE(countDown->activeSelf());
    // The template's label reads "AI", so an empty text shows that it was cleared at the start.
    EXPECT_EQ(Opponent()->transform()->Find("MyPosi")->GetComponent<TextMesh>()->text, "");

    // Controls and driver are both checked on each side of the five-second mark, so neither racer
    // can be released ahead of the other.
    StepSeconds(4.9f);
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_FALSE(driver->enabled());
    StepSeconds(0.2f);
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_FALSE(countDown->activeSelf());
    EXPECT_TRUE(driver->enabled());
}
