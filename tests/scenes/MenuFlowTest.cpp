// Whole flows through the real menu and race scenes, driven by presses on named buttons.
#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/MultiPlayerPage.h"
#include "menu/SelectMultiLevel.h"
#include "menu/UpgradePage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "race/LevelCompletePage.h"
#include "race/UIManager.h"
#include "state/SceneNames.h"
#include "state/StoreManager.h"

using namespace br;

namespace {

// Each test starts from the fixture's reset state, so the balances, unlocked levels and stakes
// expected below are those of a first visit unless the test itself changes them.
class MenuFlowTest : public MenuSceneFixture {
protected:
    static bool LockShown(int level) {
        // Active only finds objects that can be seen, so false means either an open level or a
        // button that is not on show. Check that the level page is open before trusting a false.
        GameObject* button = Active("SelectLevel_" + std::to_string(level));
        return button && button->transform()->Find("Level_Lock")->gameObject()->activeSelf();
    }
};

TEST_F(MenuFlowTest, SinglePlayerLevelOneAndNextComesBackWithLevelTwoUnlocked) {
    Launch();
    EXPECT_TRUE(IsOpen(Menu::Obj.Get()));
    EXPECT_FALSE(IsOpen(LevelSelectionPage::Obj.Get()));

    Click("SinglePlayer");
    ASSERT_TRUE(IsOpen(LevelSelectionPage::Obj.Get()));
    EXPECT_FALSE(IsOpen(Menu::Obj.Get()));
    EXPECT_TRUE(LockShown(2));
    Click("SelectLevel_1");
    ASSERT_TRUE(IsOpen(UpgradePage::Obj.Get()));
    EXPECT_EQ(LevelSelectionPage::CurrentLevel, 1);

    Click("SelectBus");
    EXPECT_EQ(SceneName(), SceneNames::Race);
    EXPECT_TRUE(Menu::isSinglePlayer);
    EXPECT_EQ(UpgradePage::CurrentBusNo, 0);
    // The balance is read before the finish because the reward varies; only the rise is checked
    // here.
    const int coins = StoreManager::GET_COINS();
    FinishRace();
    EXPECT_GT(StoreManager::GET_COINS(), coins);
    // The stored number is the highest level open to play, so finishing level 1 raises it to 2.
    EXPECT_EQ(PrefsStore::GetInt(StoreManager::LEVELS_UNLOCK), 2);

    Click("NextBtn");
    ASSERT_EQ(SceneName(), SceneNames::Menu);
    // The press brings the menu scene in; its pages are checked after a further frame, when the
    // scene has had a step of its own.
    runner.Step(1);
    EXPECT_TRUE(IsOpen(LevelSelectionPage::Obj.Get()));
    EXPECT_FALSE(IsOpen(Menu::Obj.Get()));
    EXPECT_FALSE(LockShown(2)) << "level 2 is open to play";
    EXPECT_TRUE(LockShown(3));
    Click("SelectLevel_2");
    EXPECT_TRUE(IsOpen(UpgradePage::Obj.Get()));
    EXPECT_EQ(LevelSelectionPage::CurrentLevel, 2);
}

TEST_F(MenuFlowTest, MultiplayerWinAndNextComesBackToTheModePage) {
    Launch();
    Click("MultiPlayer");
    EXPECT_FALSE(Menu::isSinglePlayer);
    ASSERT_TRUE(IsOpen(UpgradePage::Obj.Get()));
    Click("SelectBus");
    ASSERT_TRUE(IsOpen(MultiPlayerPage::Obj.Get()));
    EXPECT_FALSE(IsOpen(UpgradePage::Obj.Get()));
    // The lobby starts the race by itself about four and a half seconds after it opens, so 4.6 s
    // is just past that moment.
    runner.StepSeconds(4.6f);
    ASSERT_EQ(SceneName(), SceneNames::Race);
    EXPECT_EQ(StoreManager::GET_COINS(), 0) << "no fee from the main menu's way in";

    FinishRace();
    EXPECT_TRUE(LevelCompletePage::IsPlayerFirst);
    EXPECT_EQ(StoreManager::GET_COINS(), 2 * SelectMultiLevel::BetAmount);

    Click("NextBtn");
    ASSERT_EQ(SceneName(), SceneNames::Menu);
    runner.Step(1);
    // The mode is a static value that outlives both scene changes, and it decides which page the
    // menu opens on arrival.
    EXPECT_FALSE(Menu::isSinglePlayer);
    EXPECT_FALSE(IsOpen(Menu::Obj.Get()));
    GameObject* modes = Active("_selectmultilevel");
    EXPECT_NE(modes, nullptr) << "the multiplayer mode page is open";

    // A fee paid there leads on through the garage to the next race.
    Click("BronzeMode");
    // The balance was 0 before the race, the win paid 2 * 500 = 1000, and the bronze fee of 500
    // leaves 500.
    EXPECT_EQ(StoreManager::GET_COINS(), 500);
    EXPECT_EQ(SelectMultiLevel::BetAmount, 500);
    EXPECT_TRUE(IsOpen(UpgradePage::Obj.Get()));
}

TEST_F(MenuFlowTest, HomeFromThePausePageReachesTheMainMenuWhateverTheMode) {
    for (const bool single : {true, false}) {
        SCOPED_TRACE(single);
        OpenMenu();
        Click(single ? "TimeTrail" : "MultiPlayer");
        // The single-player way passes through the level page, while MultiPlayer goes straight to
        // the garage and then waits in the lobby.
        if (single) Click("SelectLevel_1");
        Click("SelectBus");
        if (!single) runner.StepSeconds(4.6f);
        ASSERT_EQ(SceneName(), SceneNames::Race);
        // The page is opened through its manager because the race mode hides the pause button, so
        // a press by name would fail there.
        UIManager::Obj->ShowPausePage();
        runner.Step(1);
        Click("HomeBtn");
        ASSERT_EQ(SceneName(), SceneNames::Menu);
        runner.Step(1);
        EXPECT_TRUE(IsOpen(Menu::Obj.Get()));
        EXPECT_FALSE(IsOpen(LevelSelectionPage::Obj.Get()));
    }
}

TEST_F(MenuFlowTest, BuyingABusWithEarnedCoinsThenRacingWithIt) {
    OpenMenu();
    StoreManager::SET_COINS(5000);
    Click("SinglePlayer");
    Click("SelectLevel_1");
    // Moves the garage on from the bus at index 0 to the one at index 1, whose price of 5000 then
    // stands in the play text.
    Click("NextClick");
    EXPECT_EQ(UpgradePage::Obj->PlayText->text, "5000");
    Click("SelectBus");
    EXPECT_EQ(StoreManager::GET_COINS(), 0);
    EXPECT_EQ(PrefsStore::GetString(StoreManager::BikeUnlock[1]), "Unlock");
    EXPECT_EQ(SceneName(), SceneNames::Menu) << "buying does not start the race";
    // The same button buys a locked bus and races an owned one, so it takes a second press to
    // leave the menu.
    Click("SelectBus");
    EXPECT_EQ(SceneName(), SceneNames::Race);
    EXPECT_EQ(UpgradePage::CurrentBusNo, 1);
}

}  // namespace
