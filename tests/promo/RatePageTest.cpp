// The rating prompt and the buttons that open it, on the real menu and the promotion pages.
#include "promo/RatePage.h"

#include <gtest/gtest.h>

#include "PromoFixture.h"
#include "ads/AdManager.h"
#include "menu/SettingPage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace br {
namespace {

class RatePageTest : public PromoFixture {
protected:
    // The stars lit, as "11100".
    static std::string Lit(const RatePage& page) {
        // One character per star in list order, read from the star's own active flag, so the
        // result does not depend on whether its parents are active.
        std::string lit;
        for (const Ref<GameObject>& star : page.FillStars) lit += star->activeSelf() ? '1' : '0';
        return lit;
    }
    // Reads the two buttons together, so that a click which shows one without hiding the other
    // comes out as "both" and matches no expected value.
    static std::string Offered(const RatePage& page) {
        if (page.RateBtn->activeSelf()) return page.ThankYouBtn->activeSelf() ? "both" : "rate";
        return page.ThankYouBtn->activeSelf() ? "thanks" : "none";
    }
    // The flag is stored as the string "true", not as a number; a game with no saved value counts
    // as unrated.
    static bool Rated() { return PrefsStore::GetString(PrefKeys::IsRated, "false") == "true"; }
};

TEST_F(RatePageTest, StarsLightUpToTheClickAndNeverGoOutUntilTheNextOpening) {
    StartAdLayer();
    RatePage& page = *RatePage::instance;
    ASSERT_EQ(page.FillStars.size(), 5u);
    struct Case {
        std::vector<int> clicks;
        const char* lit;
        const char* offered;
    };
    // The stars keep the highest click, while the offered button follows the last one: {5, 2}
    // leaves all five lit but ends on thanks. A last click of 4 or more offers rate, 3 or less
    // offers thanks. A 9 lights the same five stars as a 5, and a 0 lights none yet still offers
    // thanks.
    const Case cases[] = {
        {{}, "00000", "none"},       {{3}, "11100", "thanks"}, {{3, 5}, "11111", "rate"},
        {{5, 2}, "11111", "thanks"}, {{4}, "11110", "rate"},   {{1, 4, 3}, "11110", "thanks"},
        {{9}, "11111", "rate"},      {{0}, "00000", "thanks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.clicks));
        // The stars are put out by an opening, so the page is closed first to keep one case's
        // stars out of the next.
        page.Close();
        ads->ShowRatePopUp();
        ASSERT_TRUE(IsOpen(&page));
        // Buttons keep what the last opening left, so start from none.
        page.RateBtn->SetActive(false);
        page.ThankYouBtn->SetActive(false);
        // Calling the handler directly lets the cases pass 0 and 9, which lie outside the five
        // stars.
        for (const int star : c.clicks) page.StarClick(star);
        EXPECT_EQ(Lit(page), c.lit);
        EXPECT_EQ(Offered(page), c.offered);
    }
    // The star buttons pass their own numbers.
    page.Close();
    ads->ShowRatePopUp();
    Click("StarClick_4");
    EXPECT_EQ(Lit(page), "11110");
    EXPECT_EQ(Offered(page), "rate");
}

TEST_F(RatePageTest, RatingOpensTheStorePageAndAnnouncesItsCoinsTwoSecondsLater) {
    struct Case {
        const char* name;
        int rateCoins;
        const char* button;
        bool storeOpened;
        const char* announced;
    };
    const Case cases[] = {
        {"rate, no coins", 0, "RateBtn", true, ""},
        {"rate, 50 coins", 50, "RateBtn", true, "50 Thank you for Rating!"},
        {"thanks, 50 coins", 50, "ThankYouBtn", false, ""},
    };
    // The saved rating, the coins and the recorded links would carry over between cases, so the
    // whole fixture is rebuilt for each.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartAdLayer();
        ads->RateCoins = c.rateCoins;
        const int before = Coins();
        ads->ShowRatePopUp();
        // The star decides which button can be pressed next: five stars bring up RateBtn, two
        // bring up ThankYouBtn, and Click needs the button to be active.
        Click(std::string("StarClick_") + (c.storeOpened ? "5" : "2"));
        Click(c.button);
        EXPECT_TRUE(Rated());
        EXPECT_FALSE(IsOpen(RatePage::instance.Get()));
        EXPECT_EQ(links.size(), c.storeOpened ? 1u : 0u);
        if (c.storeOpened) {
            EXPECT_EQ(links[0],
                      "https://play.google.com/store/apps/details?id=com.example.busrace");
        }
        // The two waits bracket the delay: nothing is announced at about 1.8 s, and the pop-up
        // must be there by about 2.2 s.
        StepSeconds(1.8f);
        EXPECT_EQ(CoinsAnnounced(), "");
        StepSeconds(0.4f);
        EXPECT_EQ(CoinsAnnounced(), c.announced);
        // Coins need both a configured amount and the visit to the store, so the thanks case
        // leaves the balance alone although 50 are configured.
        EXPECT_EQ(Coins() - before, c.rateCoins > 0 && c.storeOpened ? c.rateCoins : 0);
    }
}

TEST_F(RatePageTest, TheConfiguredTextReplacesTheScenesOnlyWhenThereIsOne) {
    StartAdLayer();
    RatePage& page = *RatePage::instance;
    // Taken before the first opening, while the text is still the one from the scene.
    const std::string designed = page.Desc->text;
    ads->RateDesc = "";
    ads->ShowRatePopUp();
    EXPECT_EQ(page.Desc->text, designed);
    ads->RateDesc = "Five stars, please!";
    // The page is still open from the call before, so this also checks that a repeated call
    // refreshes the text.
    ads->ShowRatePopUp();
    EXPECT_EQ(page.Desc->text, "Five stars, please!");
}

TEST_F(RatePageTest, RateButtonsOpenThePromptUntilTheGameIsRated) {
    OpenMenu();
    GameObject* menuButton = Active("ShowRatePopUp");
    ASSERT_NE(menuButton, nullptr);
    EXPECT_TRUE(menuButton->GetComponent<Button>()->interactable);
    Click("ShowRatePopUp");
    ASSERT_TRUE(IsOpen(RatePage::instance.Get()));
    // One star leads to the thanks button, which marks the game as rated just as the store button
    // does.
    Click("StarClick_1");
    Click("ThankYouBtn");
    // Active while the game was rated: done at once.
    EXPECT_FALSE(menuButton->GetComponent<Button>()->interactable);

    // The settings page's button starts when the page first opens, after the rating.
    SettingPage::Obj->Open();
    Step();
    Transform* box = SettingPage::Obj->transform()->Find("Box");
    ASSERT_NE(box, nullptr);
    // Found by its path inside the settings page, because the menu has a button of the same name.
    Transform* settingsButton = box->Find("SettingsColumn/ShowRatePopUp");
    ASSERT_NE(settingsButton, nullptr);
    EXPECT_FALSE(settingsButton->gameObject()->GetComponent<Button>()->interactable);

    // A direct call still opens the page.
    ads->ShowRatePopUp();
    EXPECT_TRUE(IsOpen(RatePage::instance.Get()));
}

}  // namespace
}  // namespace br
