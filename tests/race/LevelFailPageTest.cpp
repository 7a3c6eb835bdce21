/*
 * Checks that failing hides the vehicles, reports the failure and leaves saved progress alone,
 * then follows the page's buttons to the menu. Each test builds a race, steps once and opens the
 * page through ui->ShowLevelFail.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "platform/prefs/PrefsStore.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/RaceHooks.h"
#include "race/UIManager.h"
#include "state/LoadingPage.h"
#include "state/StoreManager.h"

using namespace br;

using LevelFailPageTest = RaceFixture;

TEST_F(LevelFailPageTest, ReportsLevelOneAndSavesNothing) {
    StoreManager::SET_COINS(300);
    PrefsStore::SetInt("LEVELSUNLOCK", 9);
    LevelSelectionPage::CurrentLevel = 9;
    BuildRace();
    Step();
    ui->ShowLevelFail();
    EXPECT_TRUE(fail->gameObject()->activeSelf());
    EXPECT_FALSE(Bus()->activeSelf());
    EXPECT_EQ(failJingles, 1);
    // The report has level 1 and score 0 although level 9 was played with 300 coins.
    EXPECT_EQ(reports.back(), (PageReport{RaceHooks::LF, 1, 0}));
    EXPECT_EQ(StoreManager::GET_COINS(), 300);
    EXPECT_EQ(PrefsStore::GetInt("LEVELSUNLOCK"), 9);
}

TEST_F(LevelFailPageTest, NextAfterARaceOpensTheMultiplayerPage) {
    Menu::isSinglePlayer = false;
    BuildRace();
    Step();
    ui->ShowLevelFail();
    EXPECT_FALSE(Opponent()->activeSelf());
    fail->Next();
    // The flag is shared with the complete page and survives the scene change.
    EXPECT_TRUE(LevelCompletePage::IsFromLevelCom);
    // Either loading display will do, the page's own or the common one.
    EXPECT_TRUE(fail->Loading->activeInHierarchy() || loading->gameObject()->activeSelf());
    Step();
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(LevelFailPageTest, HomeOpensTheMainMenu) {
    BuildRace();
    Step();
    ui->ShowLevelFail();
    fail->Home();
    Step();
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_FALSE(LevelCompletePage::IsFromLevelCom);
}
