/*
 * Covers what completing a level or race pays, unlocks, displays and reports, and where the page's
 * buttons lead. Saved values and static settings go in first, then BuildRace and one step, then
 * ui->ShowLevelComplete opens the page. Amounts are random, so tests read them back from the page
 * texts and compare them with the saved balance. Reward videos are replaced by a hook that keeps
 * the callback until the test ends the video.
 */
#include <gtest/gtest.h>

#include <string>

#include "RaceFixture.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/SelectMultiLevel.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "race/LevelCompletePage.h"
#include "race/RaceHooks.h"
#include "race/UIManager.h"
#include "state/LoadingPage.h"
#include "state/StoreManager.h"

using namespace br;

namespace {

// Both unlock fields hold the saved LEVELSUNLOCK value, before and after the given level is
// completed.
struct UnlockCase {
    int level;
    int unlockedBefore;
    int unlockedAfter;
};

class LevelCompleteUnlockTest : public RaceFixture,
                                public ::testing::WithParamInterface<UnlockCase> {};

}  // namespace

TEST_P(LevelCompleteUnlockTest, UnlocksOnlyWhenTheHighestLevelIsCompleted) {
    // Written before the race is built, so the page finds it as an earlier save.
    PrefsStore::SetInt("LEVELSUNLOCK", GetParam().unlockedBefore);
    LevelSelectionPage::CurrentLevel = GetParam().level;
    BuildRace();
    Step();
    ui->ShowLevelComplete();
    EXPECT_EQ(PrefsStore::GetInt("LEVELSUNLOCK"), GetParam().unlockedAfter);
}

// Replaying level 2 with 4 open changes nothing. Level 15 still moves the value on to 16, one past
// the fifteen levels. Completing level 5 with 3 open adds just one, giving 4 and not 6.
INSTANTIATE_TEST_SUITE_P(Levels, LevelCompleteUnlockTest,
                         ::testing::Values(UnlockCase{3, 3, 4}, UnlockCase{2, 4, 4},
                                           UnlockCase{15, 15, 16}, UnlockCase{1, 1, 2},
                                           UnlockCase{5, 3, 4}));

using LevelCompletePageTest = RaceFixture;

TEST_F(LevelCompletePageTest, PaysCoinsAndAddsToTheTotalScore) {
    StoreManager::SET_COINS(100);
    PrefsStore::SetInt("TotalScore", 50);
    LevelSelectionPage::CurrentLevel = 2;
    BuildRace();
    Step();
    ui->ShowLevelComplete();

    // The draws are random, so the shown numbers are the reference for the sums below; std::stoi
    // needs the texts to begin with the number.
    const int score = std::stoi(scoreText->text);
    const int reward = std::stoi(rewardText->text);
    const int coins = std::stoi(coinsText->text);
    EXPECT_GE(score, 400);
    EXPECT_LE(score, 999);
    EXPECT_GE(reward, 500);
    EXPECT_LE(reward, 749);
    EXPECT_GE(coins, 500);
    EXPECT_LE(coins, 999);
    // Coins go to the balance, while score and reward go to the total score. With coins 600, score
    // 500 and reward 700 the results are 700 and 50 + 500 + 700 = 1250.
    EXPECT_EQ(StoreManager::GET_COINS(), 100 + coins);
    EXPECT_EQ(PrefsStore::GetInt("TotalScore"), 50 + score + reward);
    EXPECT_FALSE(Bus()->activeSelf());
    EXPECT_EQ(winJingles, 1);
    // The report carries the balance after payment, not the level score.
    EXPECT_EQ(reports.back(), (PageReport{RaceHooks::LC, 2, 100 + coins}));
}

TEST_F(LevelCompletePageTest, PaymentsStayInRangeOverManyDraws) {
    BuildRace();
    Step();
    // The start values lie outside the range of payments, so the first draw replaces both.
    int low = 1000;
    int high = 0;
    for (int i = 0; i < 400; ++i) {
        const int before = StoreManager::GET_COINS();
        // Open pays each time it is called, so one race is enough for all the draws.
        complete->Open();
        const int paid = StoreManager::GET_COINS() - before;
        low = std::min(low, paid);
        high = std::max(high, paid);
    }
    EXPECT_GE(low, 500);
    EXPECT_LE(high, 999);
    // 500 to 519 is 20 of 500 possible values, or 4 percent. Missing it in 400 even draws has a
    // chance far below one in a million, and the upper check is much the same.
    EXPECT_LT(low, 520);
    EXPECT_GT(high, 980);
}

// coinsAfter is the balance starting from zero with a stake of 500, so a win gives 2 x 500 = 1000.
struct RaceResultCase {
    bool playerFirst;
    int coinsAfter;
    const char* title;
    const char* prize;
};

class LevelCompleteRaceTest : public RaceFixture,
                              public ::testing::WithParamInterface<RaceResultCase> {};

TEST_P(LevelCompleteRaceTest, TheWinnerGetsTwiceTheStakeAndThePageNamesTheWinner) {
    // The page tells a race's result: its title by the winner, then the stake, the prize won
    // and the balance after it. A loser is paid nothing, and a race unlocks nothing.
    const RaceResultCase c = GetParam();
    Menu::isSinglePlayer = false;
    SelectMultiLevel::BetAmount = 500;
    StoreManager::SET_COINS(0);
    PrefsStore::SetInt("LEVELSUNLOCK", 1);
    BuildRace();
    // The winner's flag is set after the build and this step, because loading a race clears both
    // flags.
    Step();
    (c.playerFirst ? LevelCompletePage::IsPlayerFirst : LevelCompletePage::IsAiFirst) = true;
    ui->ShowLevelComplete();
    EXPECT_TRUE(complete->gameObject()->activeSelf());
    EXPECT_EQ(StoreManager::GET_COINS(), c.coinsAfter);
    // Holds for the winner as well: a race win must not open a single-player level.
    EXPECT_EQ(PrefsStore::GetInt("LEVELSUNLOCK"), 1);
    EXPECT_EQ(titleText->text, c.title);
    EXPECT_EQ(scoreText->text, "500");
    EXPECT_EQ(rewardText->text, c.prize);
    EXPECT_EQ(coinsText->text, std::to_string(c.coinsAfter));
    EXPECT_FALSE(Opponent()->activeSelf());
    EXPECT_EQ(reports.back(),
              (PageReport{RaceHooks::LC, LevelSelectionPage::CurrentLevel, c.coinsAfter}));
}

INSTANTIATE_TEST_SUITE_P(Winners, LevelCompleteRaceTest,
                         ::testing::Values(RaceResultCase{true, 1000, "YOU WIN", "1000"},
                                           RaceResultCase{false, 0, "YOU LOST", "0"}));

TEST_F(LevelCompletePageTest, NextOpensTheMenuOnLevelSelection) {
    BuildRace();
    Step();
    ui->ShowLevelComplete();
    complete->Next();
    EXPECT_TRUE(LevelCompletePage::IsFromLevelCom);
    EXPECT_FALSE(complete->gameObject()->activeSelf());
    EXPECT_TRUE(loading->gameObject()->activeSelf());
    // The scene changes on the next step, not inside Next, so the loading page can be checked
    // before it.
    Step();
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(LevelCompletePageTest, HomeAndRetryLeaveTheMenuFlagClear) {
    BuildRace();
    Step();
    ui->ShowLevelComplete();
    Step();
    complete->Retry();
    Step();
    EXPECT_EQ(ActiveScene(), "Theme_1");
    // The first race was built by a direct call, which raceLoads does not count, so the retry is
    // the first load.
    EXPECT_EQ(raceLoads, 1);
    EXPECT_FALSE(LevelCompletePage::IsFromLevelCom);
    // The reload ran BuildRace again and pointed ui and complete at the new race; this step lets
    // that race start before it is used.
    Step();
    ui->ShowLevelComplete();
    complete->Home();
    Step();
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_FALSE(LevelCompletePage::IsFromLevelCom);
}

// The level-complete page's video doubles the level's coins once: watched to its end, the
// coins are paid again, the page shows the doubled amount and the offer goes away.
class LevelCompleteDoubleTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        // Tests in this class call SetUp again for each case, so the count and any callback left
        // over must be cleared here and not just at construction.
        requests = 0;
        pending = nullptr;
        RaceHooks::ShowRewardVideo = [this](std::function<void(bool)> callback) {
            ++requests;
            pending = std::move(callback);
        };
    }
    // The video ends; as the ad manager does, the callback is used once.
    void VideoEnds(bool rewarded) {
        auto callback = std::move(pending);
        // A moved-from std::function has no specified content, so it is emptied explicitly. Doing
        // so before the call also keeps a request made inside the callback from being wiped.
        pending = nullptr;
        if (callback) callback(rewarded);
    }
    bool OfferShown() const { return complete->WatchVideoBtn->activeSelf(); }

    std::function<void(bool)> pending;
    int requests = 0;
};

TEST_F(LevelCompleteDoubleTest, AWatchedVideoPaysTheLevelsCoinsOnceMore) {
    struct Case {
        const char* name;
        std::vector<bool> outcomes;  // one press each, and how its video ended
        bool doubled;
        int videos;  // asked for; none once the coins are doubled
    };
    const Case cases[] = {
        {"watched", {true}, true, 1},
        {"closed early", {false}, false, 1},
        {"closed early, then watched", {false, true}, true, 2},
        {"watched, then pressed again", {true, true}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A full teardown and setup gives each case fresh saved values and counters. The
        // framework's own calls still pair up around the loop.
        TearDown();
        SetUp();
        StoreManager::SET_COINS(100);
        BuildRace();
        Step();
        ui->ShowLevelComplete();
        const int coins = std::stoi(coinsText->text);
        EXPECT_TRUE(OfferShown());
        for (const bool rewarded : c.outcomes) {
            // Once the coins are doubled a press asks for no video, so VideoEnds finds nothing to
            // call and the request count stays put.
            complete->WatchVideo();
            VideoEnds(rewarded);
        }
        // With 600 coins from the level, a doubled case ends at 100 + 1200 = 1300 and an undoubled
        // one at 700.
        EXPECT_EQ(StoreManager::GET_COINS(), 100 + (c.doubled ? 2 : 1) * coins);
        EXPECT_EQ(coinsText->text, std::to_string(c.doubled ? 2 * coins : coins));
        EXPECT_EQ(OfferShown(), !c.doubled);
        EXPECT_EQ(requests, c.videos);
    }
}

TEST_F(LevelCompleteDoubleTest, NothingIsPaidTwiceNorAfterThePageHasGone) {
    StoreManager::SET_COINS(0);
    BuildRace();
    Step();
    ui->ShowLevelComplete();
    // The balance started at zero, so it equals what the level paid.
    const int coins = StoreManager::GET_COINS();
    // Two callbacks for the same page (a second press while the first video plays).
    complete->WatchVideo();
    // A copy is kept because the second press may put another callback in pending; both are then
    // run as rewarded and just one may pay.
    auto first = pending;
    complete->WatchVideo();
    first(true);
    VideoEnds(true);
    EXPECT_EQ(StoreManager::GET_COINS(), 2 * coins);

    // A video that ends after the race scene has been left pays nothing.
    BuildRace();
    Step();
    ui->ShowLevelComplete();
    const int before = StoreManager::GET_COINS();
    complete->WatchVideo();
    // Leaves the page with the video still playing, so its callback outlives the race scene.
    complete->Next();
    Step();
    EXPECT_EQ(ActiveScene(), "Menu");
    VideoEnds(true);
    EXPECT_EQ(StoreManager::GET_COINS(), before);
}

TEST_F(LevelCompleteDoubleTest, TheOfferShowsOnlyWhereThePageShowsItsCoins) {
    struct Case {
        const char* name;
        bool single;
        bool adLayer;
        bool shown;
    };
    for (const Case c :
         {Case{"single player", true, true, true}, Case{"multiplayer race", false, true, false},
          Case{"no ad layer", true, false, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // With no hook set there is nothing to play the video, so the button must not be offered.
        if (!c.adLayer) RaceHooks::ShowRewardVideo = nullptr;
        Menu::isSinglePlayer = c.single;
        LevelCompletePage::IsPlayerFirst = true;
        BuildRace();
        Step();
        ui->ShowLevelComplete();
        EXPECT_EQ(OfferShown(), c.shown);
    }
}
