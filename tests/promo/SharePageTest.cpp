// The sharing prompt, the share button and the prompt's place after a completed level.
#include "promo/SharePage.h"

#include <gtest/gtest.h>

#include "PromoFixture.h"
#include "ads/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/WebViewActivity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "promo/FBShareHandler.h"
#include "promo/RatePage.h"
#include "state/PrefKeys.h"

namespace br {
namespace {

class SharePageTest : public PromoFixture {};

// The press saves first and ends early when the native side fails: no announcement and the
// prompt stays open.
TEST_F(SharePageTest, ShareSavesSharesAnnouncesAndClosesUnlessTheNativeSideFails) {
    struct Case {
        const char* name;
        bool nativeSide;
        int shareCoins;
        bool closes;
        const char* announced;
    };
    // The failing row keeps a reward of 30, so its empty announcement can come only from the
    // failure and not from a reward of zero.
    const Case cases[] = {
        {"shared, no coins", true, 0, true, ""},
        {"shared, 30 coins", true, 30, true, "30 Thank you for Sharing!"},
        {"native side fails", false, 30, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new fixture, so the stored shared flag, the toasts and the log count
        // start afresh.
        TearDown();
        SetUp();
        StartAdLayer();
        ads->ShareCoins = c.shareCoins;
        ads->ShareUrl = "https://example.com/share-me";
        // Switched after the ad layer has started, so the layer comes up the same way in each row
        // and only what follows meets a missing native side.
        WebViewActivity::SetAvailable(c.nativeSide);
        ads->ShowSharePopUp();
        SharePage& page = *SharePage::instance;
        page.ShareClick();
        // The flag is expected in the failing row too, because it is stored before the native side
        // is called. Moving the save behind that call would break this row.
        EXPECT_EQ(PrefsStore::GetString(PrefKeys::IsFBShared), "true");
        EXPECT_EQ(IsOpen(&page), !c.closes);
        // Handles taken from the native side must be given back on both paths, also when the share
        // ends early.
        EXPECT_EQ(WebViewActivity::openHandles(), 0);
        // A working share puts the link on the clipboard and shows one toast. The failing one must
        // leave neither, so the player is not told of a copy that did not happen.
        EXPECT_EQ(WebViewActivity::clipboard(), c.nativeSide ? "https://example.com/share-me" : "");
        EXPECT_EQ(toasts.size(), c.nativeSide ? 1u : 0u);
        // Just past the two seconds after which a reward is announced; an earlier look would find
        // nothing even in the 30 coins row.
        StepSeconds(2.1f);
        EXPECT_EQ(CoinsAnnounced(), c.announced);
        EXPECT_EQ(LogCount("FBShare failed"), c.nativeSide ? 0 : 1);
    }
}

TEST_F(SharePageTest, ItsDismissButtonIsTheLastThingToShow) {
    StartAdLayer();
    ads->ShareDesc = "";
    SharePage& page = *SharePage::instance;
    // Taken before the first showing, to prove that an empty ShareDesc leaves the scene's text
    // alone.
    const std::string designed = page.Desc->text;
    ads->ShowSharePopUp();
    EXPECT_EQ(page.Desc->text, designed);
    // The button is hidden by its scale, not by being inactive, so the scale is what gets
    // measured: still 0 at 2.4 s and full size by 3.4 s after the page was shown.
    StepSeconds(2.4f);
    EXPECT_FLOAT_EQ(page.CloseBtn->transform()->localScale().x, 0.0f);
    StepSeconds(1.0f);
    EXPECT_NEAR(page.CloseBtn->transform()->localScale().x, 1.0f, 0.01f);
    ads->ShareDesc = "Tell a friend";
    ads->ShowSharePopUp();
    EXPECT_EQ(page.Desc->text, "Tell a friend");
}

TEST_F(SharePageTest, TheShareButtonPaysItsCoinsThroughTheManager) {
    StartAdLayer();
    GameObject* object = GameObject::Create("ShareButton");
    object->AddComponent<Button>();
    object->AddComponent<FBShareHandler>()->RewardCoins = 40;
    // Lets the components just added start before the button is pressed.
    Step();
    ASSERT_TRUE(object->GetComponent<Button>()->Press());
    // The link on the clipboard is the manager's ShareUrl, which shows that the button goes
    // through the manager; the 40 coins are the handler's own.
    EXPECT_EQ(WebViewActivity::clipboard(), ads->ShareUrl);
    StepSeconds(2.1f);
    EXPECT_EQ(CoinsAnnounced(), "40 Thank you for Sharing!");
}

// The share prompt comes 1 s after a completed share level, as the rating prompt does, while
// the device is online, the game has not been shared and no rating prompt is due.
TEST_F(SharePageTest, ACompletedShareLevelOffersThePromptASecondLater) {
    struct Case {
        const char* name;
        bool online;
        bool shared;
        bool ratingLevel;
        int level;
        bool offered;
    };
    // Each later row changes exactly one condition of the first, so a failing row names the
    // condition that was missed.
    const Case cases[] = {
        {"share level", true, false, false, 4, true},
        {"other level", true, false, false, 5, false},
        {"offline", false, false, false, 4, false},
        {"already shared", true, true, false, 4, false},
        {"the rating prompt goes first", true, false, true, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartAdLayer();
        ads->SharingPopInLevels = {4, 8};
        // Level 4 is then in both lists. The last row checks that the rating prompt wins and that
        // the two are not opened together.
        if (c.ratingLevel) ads->RatingPopInLevels = {4};
        // The flag and the network state are set before RunActions, so they hold both when the
        // level is reported and when the delay runs out.
        if (c.shared) PrefsStore::SetString(PrefKeys::IsFBShared, "true");
        Reachability::SetOverride(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                           : NetworkReachability::NotReachable);
        ads->RunActions(PageType::LC, c.level, 0);
        // Brackets the one-second delay: closed at 0.9 s, decided by 1.1 s.
        StepSeconds(0.9f);
        EXPECT_FALSE(IsOpen(SharePage::instance.Get()));
        StepSeconds(0.2f);
        EXPECT_EQ(IsOpen(SharePage::instance.Get()), c.offered);
        EXPECT_EQ(IsOpen(RatePage::instance.Get()), c.ratingLevel);
    }
}

}  // namespace
}  // namespace br
