// The social panel on the main menu and the social operations of the ad manager.
#include "promo/SocialBtnsController.h"

#include <gtest/gtest.h>

#include "PromoFixture.h"
#include "ads/AdManager.h"
#include "menu/Menu.h"
#include "menu/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "scenes/AdLayerBuilder.h"
#include "state/PrefKeys.h"

namespace br {
namespace {

// The order is shared by four places: these names, UsedKeys, the button array in Offered and the
// network numbers in the used lists below. Index 1 means Youtube in all of them, so a change of
// order has to be made everywhere.
constexpr const char* Names[] = {"Facebook", "Youtube", "Twitter", "Instagram"};
constexpr std::string_view UsedKeys[] = {PrefKeys::FacebookUsed, PrefKeys::YoutubeUsed,
                                         PrefKeys::TwitterUsed, PrefKeys::InstagramUsed};

class SocialBtnsControllerTest : public PromoFixture {
protected:
    // Joins the names of all active buttons with "+", so a panel offering two networks reads
    // "Facebook+Youtube" and fails, instead of hiding the second one behind the first.
    static std::string Offered() {
        const SocialBtnsController& panel = *SocialBtnsController::instance;
        std::string offered;
        const Ref<GameObject>* buttons[] = {&panel.FacebookBtn, &panel.YoutubeBtn,
                                            &panel.TwitterBtn, &panel.InstagramBtn};
        for (int i = 0; i < 4; ++i) {
            if ((*buttons[i])->activeSelf())
                offered += (offered.empty() ? "" : "+") + std::string(Names[i]);
        }
        return offered.empty() ? "none" : offered;
    }
    // Leaves the main menu and comes back, as the level selection's back button does.
    void ReopenMainMenu() {
        // The step between closing and showing lets the close take effect, so that the showing
        // counts as a new opening and the panel takes its next turn.
        Menu::Obj->Close();
        Step();
        MenuManager::Obj->ShowMenu();
        Step();
    }
};

TEST_F(SocialBtnsControllerTest, EveryOpeningOffersTheNextNetworkNotYetUsed) {
    OpenMenu();
    // The first entry comes from opening the menu and four more from reopening it, which makes
    // five: one full round and the return to Facebook.
    std::vector<std::string> offered = {Offered()};
    for (int i = 0; i < 4; ++i) {
        ReopenMainMenu();
        offered.push_back(Offered());
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"Facebook", "Youtube", "Twitter", "Instagram",
                                                 "Facebook"}));
    // The stored number is the turn to try next, not the one on show. Facebook has index 0 and is
    // on offer again, so 1 is stored.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::ScocialBtnType), 1);
    // Each button shows what its network pays.
    const SocialBtnsController& panel = *SocialBtnsController::instance;
    EXPECT_EQ(panel.FBCoinsTxt->text, "100");
    EXPECT_EQ(panel.InstagramCoinsTxt->text, "100");
}

TEST_F(SocialBtnsControllerTest, UsedNetworksAreSkippedAndAnyStoredTurnStartsOver) {
    struct Case {
        const char* name;
        std::vector<int> used;
        int storedTurn;
        const char* offered;
        int savedTurn;
    };
    // The search starts at the stored turn, skips used networks and saves the index after the one
    // it offers. With Facebook used and turn 0 it passes 0, offers Youtube at 1 and saves 2. With
    // Instagram used and turn 3 it passes 3, goes round to Facebook at 0 and saves 1. Offering
    // Instagram saves 4, which is past the end and so starts over at 0 next time, as do 99 and -7.
    // When all are used, nothing is offered and the stored turn stays as it was.
    const Case cases[] = {
        {"Facebook used", {0}, 0, "Youtube", 2},
        {"only Instagram left", {0, 1, 2}, 1, "Instagram", 4},
        {"only Instagram left, turn 4", {0, 1, 2}, 4, "Instagram", 4},
        {"all used", {0, 1, 2, 3}, 2, "none", 2},
        {"turn past the end", {}, 4, "Facebook", 1},
        {"damaged turn, too high", {}, 99, "Facebook", 1},
        {"damaged turn, negative", {1}, -7, "Facebook", 1},
        {"wraps round", {3}, 3, "Facebook", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The preferences have to be written before the menu opens, because the panel makes its
        // choice during the opening.
        for (const int network : c.used) PrefsStore::SetString(UsedKeys[network], "true");
        PrefsStore::SetInt(PrefKeys::ScocialBtnType, c.storedTurn);
        OpenMenu();
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(PrefsStore::GetInt(PrefKeys::ScocialBtnType), c.savedTurn);
    }
}

TEST_F(SocialBtnsControllerTest, APressOpensThePageMarksItUsedAndPaysTwoSecondsLater) {
    struct Case {
        const char* button;
        int reward;
        const char* link;
        std::string_view key;
        const char* announced;
        const char* next;
    };
    // The rows depend on their order: they run on one menu with no reset between them, and each
    // press uses up a network so that the next row's button appears. The last press leaves none.
    // The Facebook row pays 0 to show that a press without a reward still opens the page and marks
    // it used, but announces nothing.
    const Case cases[] = {
        {"FacebookBtn", 0, AdLayerBuilder::FacebookPageLink, PrefKeys::FacebookUsed, "", "Youtube"},
        {"YoutubeBtn", 25, AdLayerBuilder::YoutubeChannelLink, PrefKeys::YoutubeUsed,
         "25 Thank you for Sharing!", "Twitter"},
        {"TwitterBtn", 25, AdLayerBuilder::TwitterPageLink, PrefKeys::TwitterUsed,
         "25 Thank you for Sharing!", "Instagram"},
        {"InstagramBtn", 25, AdLayerBuilder::InstagramPageLink, PrefKeys::InstagramUsed,
         "25 Thank you for Sharing!", "none"},
    };
    OpenMenu();
    SocialBtnsController& panel = *SocialBtnsController::instance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        panel.FBRewardCoins = panel.YoutubeRewardCoins = panel.TwitterRewardCoins =
            panel.InstagramRewardCoins = c.reward;
        // Opened links pile up in the list, so it is emptied to compare this press alone.
        links.clear();
        const int before = Coins();
        Click(c.button);
        EXPECT_EQ(links, std::vector<std::string>{c.link});
        EXPECT_EQ(PrefsStore::GetString(c.key), "true");
        // The panel moves on at once.
        EXPECT_EQ(Offered(), c.next);
        StepSeconds(2.1f);
        EXPECT_EQ(CoinsAnnounced(), c.announced);
        // Read before ClaimBtn is clicked: the coins are already in the balance when the
        // announcement shows, and the claim is not what pays them.
        EXPECT_EQ(Coins() - before, c.reward);
        // Dismisses the announcement so that the next row does not find the old text. The row
        // without a reward has none to dismiss.
        if (!CoinsAnnounced().empty()) Click("ClaimBtn");
    }
}

TEST_F(SocialBtnsControllerTest, TheManagerOpensAndClosesThePanelAndSendsToastsUnchanged) {
    OpenMenu();
    ads->HideSocialBtns();
    EXPECT_FALSE(IsOpen(SocialBtnsController::instance.Get()));
    ads->ShowSocialBtns();
    EXPECT_TRUE(IsOpen(SocialBtnsController::instance.Get()));
    // Showing the panel again counts as an opening, so the turn moves from Facebook to Youtube
    // although neither was used.
    EXPECT_EQ(Offered(), "Youtube");
    // The leading spaces, the percent sign and the trailing tab would reveal any trimming or any
    // use of the text as a format string.
    ads->ShowToast("  any text, kept as it is: 100%\t");
    EXPECT_EQ(toasts, std::vector<std::string>{"  any text, kept as it is: 100%\t"});
    // The store page of this game, and the game-service hooks that do nothing.
    ads->ShowMoreGames();
    EXPECT_EQ(links, std::vector<std::string>{
                         "https://play.google.com/store/apps/details?id=com.example.busrace"});
    ads->ShowLeaderBoards();
    ads->ShowAchievements();
    ads->SubmitScore(10);
    ads->UnlockAchievements(3);
    // There is nothing to observe for the hooks above beyond their returning; this one also has to
    // report true.
    EXPECT_TRUE(ads->ShareIT());
}

}  // namespace
}  // namespace br
