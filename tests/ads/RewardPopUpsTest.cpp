// The four reward pop-ups on the layer the start-up scene builds: their texts, animations and
// videos, and that every coin they announce reaches the balance exactly once.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "ads/CoinsAddedPopUp.h"
#include "ads/GiftBoxPopUp.h"
#include "ads/WatchToUnlockPopUp.h"
#include "ads/WelcomeGiftPage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/SandboxAdPage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/AdLayerBuilder.h"

namespace br {
namespace {

// Drives the pop-ups through the same click methods their buttons use and reads the result from
// positions, scales, texts and the coin balance. Tests that need a video call StartWithVideos
// first and then WatchVideo after each press that should start one.
class RewardPopUpsTest : public AdsFixture {
protected:
    // Start-up with a network-one video loaded and every video on network one.
    void StartWithVideos() {
        StartAds();
        // The position in the rotation belongs to the old list, so it is set anew after the list
        // changes and before the request that relies on it. The wait afterwards gives the video
        // time to load.
        ads->RotationVideoAdsList = {1};
        ads->SetInitialAdIndex();
        ads->RequestRewardVideo();
        StepSeconds(1.1f);
    }
    // Plays the video that a press asked for to its end, or closes it early.
    void WatchVideo(bool toTheEnd = true) {
        // The press must already have brought up the video. A failed assertion leaves just this
        // helper; the calling test runs on.
        ASSERT_TRUE(AdShowing());
        // Set on each call, so an early close in one step does not carry over to the next video.
        AdNetworkOne::Get().page().Viewer =
            toTheEnd ? AdViewer::ClosesItself : AdViewer::ClosesEarly;
        ASSERT_TRUE(StepUntilAdsClose());
        // The next video loads for the next press.
        StepSeconds(1.1f);
    }
    static float Y(const Ref<GameObject>& object) { return object->transform()->localPosition().y; }
    static float Scale(const Ref<GameObject>& object) {
        return object->transform()->localScale().x;
    }
    // Relies on the label being the button's first child.
    static float LabelAlpha(const Ref<GameObject>& button) {
        return button->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->color.a;
    }
    static bool IsOpen(const Component* page) { return page->gameObject()->activeSelf(); }
};

TEST_F(RewardPopUpsTest, TheCoinsPopUpSaysThanksByDescriptionType) {
    StartAds();
    // Types 0 and 9 expect the same text as the row above them, so moving rows can change which
    // text is right.
    struct Case {
        int type;
        const char* desc;
    };
    // In order: each case starts from the text the one before left.
    const Case cases[] = {
        {1, "Thank you for Watching!"},
        {0, "Thank you for Watching!"},
        {2, "Thank you for Sharing!"},
        {3, "Thank you for Rating!"},
        {4, ""},
        {5, "Congratulations! Claim your gift."},
        {9, "Congratulations! Claim your gift."},
        {6, ""},
        {-1, ""},
    };
    // Raised before each opening, giving 101, 102 and so on, so an amount left over from the
    // previous row cannot pass.
    int amount = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        coinsPopUp->Open(++amount, static_cast<RewardDescType>(c.type));
        EXPECT_EQ(coinsPopUp->Desc->text, c.desc);
        EXPECT_EQ(coinsPopUp->RewardDesc->text, std::to_string(amount));
        EXPECT_EQ(coinsPopUp->gotCoins, amount);
    }
}

TEST_F(RewardPopUpsTest, ThePanelDropsInAndTheButtonsGrowOnTheirOwnTimes) {
    StartAds();
    coinsPopUp->Open(300, RewardDescType::WatchVideo);
    EXPECT_FLOAT_EQ(Y(coinsPopUp->PopUp), 1000.0f);
    EXPECT_EQ(Scale(coinsPopUp->Claim2XBtn), 0.0f);
    EXPECT_EQ(Scale(coinsPopUp->ClaimBtn), 0.0f);
    StepSeconds(0.42f);
    EXPECT_NEAR(Y(coinsPopUp->PopUp), -20.0f, 0.01f);
    // Half-way through its growth the double button shows, the plain claim not yet.
    StepSeconds(0.25f);
    EXPECT_GT(Scale(coinsPopUp->Claim2XBtn), 0.3f);
    EXPECT_EQ(Scale(coinsPopUp->ClaimBtn), 0.0f);

    // Reopened while both still grow, they start again from nothing.
    coinsPopUp->Open(400, RewardDescType::WatchVideo);
    // The first opening is 0.67 s old here. Had its animations survived, the double button would
    // be out 0.38 s from now (1.05 s in all), and the plain claim at 2.45 s (3.12 s in all), both
    // earlier than the table below allows.
    EXPECT_EQ(Scale(coinsPopUp->Claim2XBtn), 0.0f);
    // Times count from the second opening.
    struct Moment {
        float at;
        bool doubleShown;
        bool claimShown;
    };
    float now = 0.0f;
    for (const Moment m : {Moment{0.38f, false, false}, Moment{0.95f, true, false},
                           Moment{2.45f, true, false}, Moment{3.05f, true, true}}) {
        SCOPED_TRACE(m.at);
        // Steps just the difference to the previous moment: 0.38, 0.57, 1.5 and 0.6 s.
        StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(Scale(coinsPopUp->Claim2XBtn) > 0.9f, m.doubleShown);
        EXPECT_EQ(Scale(coinsPopUp->ClaimBtn) > 0.9f, m.claimShown);
        // Together with the line above, this asks that the claim button is either entirely absent
        // or almost full size at these moments.
        EXPECT_EQ(Scale(coinsPopUp->ClaimBtn) > 0.0f, m.claimShown);
    }
    EXPECT_NEAR(Scale(coinsPopUp->ClaimBtn), 1.0f, 0.02f);
}

TEST_F(RewardPopUpsTest, TheGiftBoxGivesOneOfItsAmountsForAWatchedVideo) {
    StartWithVideos();
    ads->GiftBoxCoinsList = {600, 900, 1400};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Closes the pop-up left by the previous round, so finding it open further down proves
        // that this round opened it.
        coinsPopUp->Close();
        giftBox->Open();
        EXPECT_NEAR(Y(giftBox->PopUp), 1000.0f, 0.01f);
        // The way out is unreadable for 2 s and fully readable after 4.
        EXPECT_EQ(LabelAlpha(giftBox->NoThanksBtn), 0.0f);
        StepSeconds(1.9f);
        EXPECT_EQ(LabelAlpha(giftBox->NoThanksBtn), 0.0f);
        EXPECT_NEAR(Y(giftBox->PopUp), -40.0f, 0.01f);
        // Now 3 s after opening, half-way between 2 and 4 s, so the alpha should be near 0.5; the
        // next step reaches 4.1 s.
        StepSeconds(1.1f);
        EXPECT_GT(LabelAlpha(giftBox->NoThanksBtn), 0.3f);
        EXPECT_LT(LabelAlpha(giftBox->NoThanksBtn), 0.7f);
        StepSeconds(1.1f);
        EXPECT_EQ(LabelAlpha(giftBox->NoThanksBtn), 1.0f);

        // Closed early: nothing, and the box stays.
        const int coins = Coins();
        giftBox->ContinueBtnClick();
        WatchVideo(false);
        EXPECT_TRUE(IsOpen(giftBox));
        EXPECT_FALSE(IsOpen(coinsPopUp));

        giftBox->ContinueBtnClick();
        WatchVideo();
        EXPECT_FALSE(IsOpen(giftBox));
        ASSERT_TRUE(IsOpen(coinsPopUp));
        const int amount = std::stoi(coinsPopUp->RewardDesc->text);
        // Which amount comes up is left open; it just has to be one from the list.
        EXPECT_NE(std::find(ads->GiftBoxCoinsList.begin(), ads->GiftBoxCoinsList.end(), amount),
                  ads->GiftBoxCoinsList.end());
        EXPECT_EQ(coinsPopUp->Desc->text, "Congratulations! Claim your gift.");
        // The balance was noted before the video that was closed early, so this difference also
        // proves that the early close paid nothing.
        EXPECT_EQ(Coins() - coins, amount);
    }
    giftBox->Open();
    giftBox->NoThanksBtnClick();
    EXPECT_FALSE(IsOpen(giftBox));
}

TEST_F(RewardPopUpsTest, TheDoubleShowsTwiceTheAmountAndPaysItOnce) {
    StartWithVideos();
    coinsPopUp->Open(250, RewardDescType::WatchVideo);
    // Opening the pop-up credits the amount at once, before any button is pressed.
    EXPECT_EQ(Coins(), 250);

    // Closed early: nothing happens, the pop-up stays.
    coinsPopUp->Claim2XBtnClick();
    WatchVideo(false);
    EXPECT_TRUE(IsOpen(coinsPopUp));
    EXPECT_EQ(coinsPopUp->RewardDesc->text, "250");
    EXPECT_TRUE(toasts.empty());

    // Watched, with the button pressed twice while the video plays.
    coinsPopUp->Claim2XBtnClick();
    Step();
    coinsPopUp->Claim2XBtnClick();
    WatchVideo();
    // The text shows the total of 250 + 250, while the balance grows by just the second 250. The
    // single toast below shows that the repeated press had no effect.
    EXPECT_EQ(coinsPopUp->RewardDesc->text, "500");
    EXPECT_EQ(toasts,
              std::vector<std::string>{std::to_string(AdLayerBuilder::RewardToWatchAnotherVideo) +
                                       " coins added successfully"});
    EXPECT_EQ(Coins(), 500);
    // It closed half a second after the video.
    EXPECT_FALSE(IsOpen(coinsPopUp));
    // A press on the closed pop-up must start no video and pay nothing.
    coinsPopUp->Claim2XBtnClick();
    Step();
    EXPECT_FALSE(AdShowing());
    EXPECT_EQ(Coins(), 500);
}

// Each row runs a sequence of presses and openings that could pay an award twice, and states the
// balance that should result from zero.
TEST_F(RewardPopUpsTest, NoPathCreditsTwice) {
    struct Case {
        const char* name;
        std::function<void()> path;
        int credited;
    };
    const Case cases[] = {
        {"opened once", [this] { coinsPopUp->Open(100, {}); }, 100},
        {"opened again for a second award",
         [this] {
             coinsPopUp->Open(100, RewardDescType::WatchVideo);
             coinsPopUp->ClaimBtnClick();
             // Shows the object again without going through Open, so nothing is paid for it. The
             // opening that follows finds it already active and must still credit its 40, for 100
             // + 40 = 140.
             coinsPopUp->gameObject()->SetActive(true);
             coinsPopUp->Open(40, RewardDescType::Rating);
         },
         140},
        {"claimed twice",
         [this] {
             coinsPopUp->Open(100, RewardDescType::WatchVideo);
             // The 100 was paid on opening; claiming merely closes the pop-up, however often it is
             // pressed.
             coinsPopUp->ClaimBtnClick();
             coinsPopUp->ClaimBtnClick();
         },
         100},
        {"a double whose video ends after the pop-up closed",
         [this] {
             coinsPopUp->Open(100, RewardDescType::WatchVideo);
             coinsPopUp->Claim2XBtnClick();
             // Claims while the video still plays. When the video ends, the pop-up is closed and
             // the double is dropped, leaving 100.
             coinsPopUp->ClaimBtnClick();
             WatchVideo();
         },
         100},
        {"a double whose video ends after the pop-up was opened anew",
         [this] {
             coinsPopUp->Open(100, RewardDescType::WatchVideo);
             coinsPopUp->Claim2XBtnClick();
             // A new opening cancels the double still waiting on the old one: 100 + 30 = 130, with
             // neither amount paid a second time.
             coinsPopUp->Open(30, RewardDescType::Sharing);
             WatchVideo();
         },
         130},
        {"a double across a scene change",
         [this] {
             coinsPopUp->Open(100, RewardDescType::WatchVideo);
             coinsPopUp->Claim2XBtnClick();
             // The pop-up outlives the change of scene, so the double is still paid when the video
             // ends: 100 + 100 = 200.
             SceneManager::LoadScene("Theme_1");
             WatchVideo();
         },
         200},
        {"a gift whose video ends after the box was dismissed",
         [this] {
             giftBox->Open();
             giftBox->ContinueBtnClick();
             // Dismissing the box while its video plays gives up the gift, even though the video
             // is then watched to its end.
             giftBox->NoThanksBtnClick();
             WatchVideo();
         },
         0},
        {"a gift box pressed twice",
         [this] {
             giftBox->Open();
             giftBox->ContinueBtnClick();
             Step();
             giftBox->ContinueBtnClick();
             WatchVideo();
         },
         700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a fresh engine and an empty balance. The test framework's own set-up and
        // tear-down enclose the loop, so this order keeps the calls paired. The paths read the
        // fixture's pointers when they run, and so get the objects of the new engine.
        TearDown();
        SetUp();
        StartWithVideos();
        // With one amount in the list, the gift's payout is known in advance.
        ads->GiftBoxCoinsList = {700};
        c.path();
        // Leaves time for a late second payment to arrive before the balance is read.
        StepSeconds(1.0f);
        EXPECT_EQ(Coins(), c.credited);
    }
}

TEST_F(RewardPopUpsTest, TheWatchToUnlockOfferNeverOpensButSwitchesToSuccessWhenWatched) {
    StartWithVideos();
    // Level 1 is in the list, so the action below picks the offer and sets the item index to 0,
    // yet the pop-up stays closed. The rest of the test therefore opens it directly.
    ads->WatchToUnlockPopIn_Upgrade = {1};
    ads->RunActions(PageType::Upgrade, 1, 0);
    EXPECT_EQ(watchToUnlock->GetLockedGunIndex(), 0);
    EXPECT_FALSE(IsOpen(watchToUnlock)) << "no item is named for the offer";

    watchToUnlock->Open();
    EXPECT_TRUE(watchToUnlock->WatchTounlockPop->activeSelf());
    EXPECT_FALSE(watchToUnlock->CongratulationsPop->activeSelf());
    EXPECT_FALSE(watchToUnlock->AllGuns[0]->activeSelf());
    EXPECT_EQ(Scale(watchToUnlock->NoThanksBtn), 0.0f);
    StepSeconds(0.45f);
    EXPECT_TRUE(watchToUnlock->AllGuns[0]->activeSelf());
    // This is 1.05 s after opening; the item appeared within the first 0.45 s.
    StepSeconds(0.6f);
    EXPECT_NEAR(Scale(watchToUnlock->NoThanksBtn), 1.0f, 0.05f);

    watchToUnlock->WatchToUnlockBtnClick();
    WatchVideo(false);
    EXPECT_TRUE(watchToUnlock->WatchTounlockPop->activeSelf());
    // Closing the video early must leave the offer view open and record nothing.
    EXPECT_EQ(PrefsStore::GetInt("UpgradeSingleItemWatch", 0), 0);

    watchToUnlock->WatchToUnlockBtnClick();
    WatchVideo();
    // The same open pop-up shows the success view and the offer is recorded as earned.
    EXPECT_TRUE(IsOpen(watchToUnlock));
    EXPECT_FALSE(watchToUnlock->WatchTounlockPop->activeSelf());
    EXPECT_TRUE(watchToUnlock->CongratulationsPop->activeSelf());
    EXPECT_EQ(PrefsStore::GetInt("UpgradeSingleItemWatch", 0), 1);
    watchToUnlock->ContinueBtnClick();
    EXPECT_FALSE(IsOpen(watchToUnlock));
    watchToUnlock->Open();
    EXPECT_TRUE(watchToUnlock->CongratulationsPop->activeSelf()) << "later openings stay there";
    // This offer unlocks an item and pays no coins, whether or not the video was watched.
    EXPECT_EQ(Coins(), 0);
}

TEST_F(RewardPopUpsTest, TheWelcomeGiftIsHandedOnOnceAndTheStartUpGoesOn) {
    StartAds();
    welcomeGift->Open();
    EXPECT_FLOAT_EQ(Y(welcomeGift->PopUp), 1000.0f);
    // Long enough that a start-up which moved on by itself would show in the two checks below.
    StepSeconds(9.0f);
    EXPECT_NEAR(Y(welcomeGift->PopUp), 0.0f, 0.01f);
    EXPECT_EQ(ActiveScene(), "Startup") << "the menu waits for the claim";
    EXPECT_EQ(menuLoads, 0);

    ASSERT_TRUE(welcomeGift->ClaimBtn->Press());
    // The button refuses a second press by itself. The direct call after it goes past the button,
    // so the page too must hold to a single payment.
    EXPECT_FALSE(welcomeGift->ClaimBtn->Press());
    welcomeGift->claimBtnClick();
    EXPECT_FALSE(IsOpen(welcomeGift));
    EXPECT_FALSE(IsOpen(coinsPopUp)) << "a welcome gift has no coins pop-up";
    EXPECT_EQ(Coins(), AdLayerBuilder::WelcomeGiftReward);
    EXPECT_EQ(PrefsStore::GetString("IsGotWelcomeGift"), "true");
    // The claim lets the start-up go on, and the scene change takes effect over the next frames,
    // not within the click.
    Step(2);
    EXPECT_EQ(ActiveScene(), "Menu");

    // Opened again after it was taken, it pays nothing more.
    welcomeGift->Open();
    welcomeGift->claimBtnClick();
    EXPECT_EQ(Coins(), AdLayerBuilder::WelcomeGiftReward);
}

}  // namespace
}  // namespace br
