/*
 * Checks that an engine reset restores the game's static settings and drops the race callbacks,
 * while the settings can still be looked up by name.
 */
#include "scenes/GameStatics.h"

#include "GameTest.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticRegistry.h"
#include "race/RaceHooks.h"
#include "race/UIManager.h"

using namespace br;

using GameStaticsTest = GameTest;

TEST_F(GameStaticsTest, EngineResetPutsTheGamesValuesBackAndEmptiesTheRaceHooks) {
    // These three values differ from the ones expected after the reset, so a reset that left them
    // alone would be noticed.
    Menu::isSinglePlayer = false;
    LevelSelectionPage::CurrentLevel = 9;
    UIManager::SteerIndex = 0;
    int reports = 0;
    RaceHooks::RunActions = [&reports](int, int, int) { ++reports; };
    RaceHooks::LevelWin = [] {};

    Engine::Get().Reset();

    EXPECT_TRUE(Menu::isSinglePlayer);
    EXPECT_EQ(LevelSelectionPage::CurrentLevel, 2);
    EXPECT_EQ(UIManager::SteerIndex, 2);
    EXPECT_FALSE(RaceHooks::RunActions);
    EXPECT_FALSE(RaceHooks::LevelWin);
    // Reporting with no callback set must do nothing; a counter still attached would show 1.
    RaceHooks::ReportPage(RaceHooks::LC, 1, 0);
    EXPECT_EQ(reports, 0);
    // The values stay readable by name for the automation driver.
    ASSERT_NE(StaticRegistry::Find("Menu.isSinglePlayer"), nullptr);
    EXPECT_EQ(StaticRegistry::Find("RaceHooks"), nullptr);
}
