/*
 * Applies small XML documents to a fresh ad manager and checks which settings end up in its fields
 * and whether the outcome reports a complete read. The table tests start from a complete document
 * held as a string, swap one or more fragments of its text, and compare the manager with what
 * should have been applied before reading stopped. Settings applied before a bad item stay in
 * place and later ones keep their defaults, so the order of application is part of what is tested.
 * The last test runs the example files from disk through the same path.
 */
#include "ads/ConfigDocument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "AdsFixture.h"
#include "ads/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/xml/XmlDocument.h"

namespace br {
namespace {

// The values differ from the manager's defaults where those are known below: the delay is 60
// against 90, and the pages are 1 to 6 against 1, 0, 0, 4, 0, 6. A setting that was not applied
// therefore shows. The table cases search for fragments of this text character by character,
// leading blanks included, so a change of spacing or attribute order here has to be repeated
// there.
const std::string CommonDocument = R"(<GameData>
  <PopUpLvls RateInLvls="2_5_9" ShareInLvls="4" GiftInLvls="3" GiftCoins="500"/>
  <Coins RateCoins="50" ShareCoins="30"/>
  <WatchToUnlockPop sessions="5"/>
  <AdType RotationType="0_2_1" RotationRewardType="2"/>
  <Desc RateDesc="Rate us" ShareDesc="Share us"/>
  <Addelay lcaddelay="1.5" lfaddelay="2" prelfdelay="0.5" upldelay="3.5" Addelay="60"/>
  <shareLink urlFB="https://example.com/share"/>
  <AdIn pages="1_2_3_4_5_6"/>
  <moregames IsMgOn="1" mgImgLink1="http://a/1.png" mgLinkto1="l1" mgImgLink2="http://a/2.png" mgLinkto2="l2"/>
</GameData>)";

// Our entry stands second, behind another game's, so simply taking the first entry would give the
// wrong picture. The entries carry different values, which lets a check tell from the result which
// one was used.
const std::string GamesDocument = R"(<games>
  <org.other.game mimg="http://a/other.png" linkto="other"/>
  <com.example.busrace mimg="http://a/menu.png" linkto="menu" Eimg="http://a/exit.png" Elinkto="exit"/>
  <common mimg="http://a/common.png" linkto="common"/>
</games>)";

// Swaps the first occurrence only. A fragment that is not found fails the test but leaves the text
// unchanged, so a case whose edit no longer matches the document is reported instead of quietly
// testing the unedited text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Uses the engine of the base fixture without loading the start-up scene: the tests create their
// managers themselves, so no scene values mix with the defaults being checked.
class ConfigDocumentTest : public AdsFixture {
protected:
    // A manager with its construction defaults, as the start-up scene creates it.
    AdManager& FreshManager() {
        // Each call makes a new object with its own manager, so the cases of one loop do not see
        // one another's settings.
        return *GameObject::Create("AdManager")->AddComponent<AdManager>();
    }
    // Parsing is checked separately, so an edit that breaks the XML itself is not mistaken for a
    // refused setting. The parsed document is destroyed on return, so neither the outcome nor the
    // manager may keep references into it.
    ConfigDocument::Outcome ApplyCommon(const std::string& text, AdManager& manager) {
        XmlDocument document;
        EXPECT_TRUE(document.Parse(text)) << document.Error();
        return ConfigDocument::ApplyCommon(document.Root(), manager);
    }
    // The package name passed here must match the second entry of the games text; the cases
    // without an own entry rename that entry rather than this argument.
    ConfigDocument::Outcome ApplyGames(const std::string& text, AdManager& manager) {
        XmlDocument document;
        EXPECT_TRUE(document.Parse(text)) << document.Error();
        return ConfigDocument::ApplyGames(document.Root(), "com.example.busrace", manager);
    }
};

TEST_F(ConfigDocumentTest, ACompleteCommonDocumentSetsEverySetting) {
    AdManager& manager = FreshManager();
    // A value present beforehand tells appending from replacing: 5 from the document must land
    // behind this 1.
    manager.WatchToUnlockPopIn_Upgrade = {1};
    const ConfigDocument::Outcome outcome = ApplyCommon(CommonDocument, manager);
    ASSERT_TRUE(outcome.complete) << outcome.error;
    EXPECT_EQ(manager.RatingPopInLevels, (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(manager.SharingPopInLevels, (std::vector<int>{4}));
    EXPECT_EQ(manager.GiftPopInLevels, (std::vector<int>{3}));
    // Checked with an assertion that stops the test, because the loop below would pass without
    // testing anything on an empty list. For a GiftCoins of 500 the amounts lie 100 to 900 above
    // it, in steps of 100.
    ASSERT_EQ(manager.GiftBoxCoinsList.size(), 20u);
    for (const int amount : manager.GiftBoxCoinsList) {
        EXPECT_GE(amount, 600);
        EXPECT_LE(amount, 1400);
        EXPECT_EQ(amount % 100, 0);
    }
    EXPECT_EQ(manager.RateCoins, 50);
    EXPECT_EQ(manager.ShareCoins, 30);
    // Appended behind what the scene gave.
    EXPECT_EQ(manager.WatchToUnlockPopIn_Upgrade, (std::vector<int>{1, 5}));
    // The leading 0 is kept in the list although it is no usable turn. That is why the index
    // checked below is 1, the position of the 2, and not 0.
    EXPECT_EQ(manager.RotationAdsList, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(manager.RotationVideoAdsList, (std::vector<int>{2}));
    // Both rotations restarted at their first usable turn.
    EXPECT_EQ(manager.AdIndexAtRAdsList, 1);
    EXPECT_EQ(manager.AdIndexAtVideoRAdsList, 0);
    EXPECT_EQ(manager.RateDesc, "Rate us");
    EXPECT_EQ(manager.ShareDesc, "Share us");
    EXPECT_FLOAT_EQ(manager.LcAdDelay, 1.5f);
    EXPECT_FLOAT_EQ(manager.LfAdDelay, 2.0f);
    EXPECT_FLOAT_EQ(manager.PreLfAdDelay, 0.5f);
    // This one is read from the attribute upldelay, whose name does not resemble the field's.
    EXPECT_FLOAT_EQ(manager.LsAdDelay, 3.5f);
    EXPECT_EQ(manager.AdDelay, 60);
    // Minus the delay just read: measured from time zero, the full 60 has already gone by (0 -
    // (-60) = 60).
    EXPECT_FLOAT_EQ(manager.LastAdShownTime, -60.0f);
    EXPECT_EQ(manager.ShareUrl, "https://example.com/share");
    EXPECT_EQ(manager.AdInPages, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(manager.MgImgLinkList,
              (std::vector<std::string>{"http://a/1.png", "http://a/2.png"}));
    EXPECT_EQ(manager.MgLinkToList, (std::vector<std::string>{"l1", "l2"}));
    // One entry per picture link, so this list has to stay as long as MgImgLinkList.
    EXPECT_EQ(manager.MgImgList.size(), 2u);
    EXPECT_TRUE(outcome.moreGames);
}

// Each row changes one fragment of the complete document and checks both sides of the stopping
// point: what was applied before it and what kept its default. Rows marked complete show which
// items may be absent or shorter without stopping the read.
TEST_F(ConfigDocumentTest, ReadingStopsAtTheFirstMissingOrBadItem) {
    using Check = std::function<void(const AdManager&)>;
    // `from` must occur in the common document, and `to` may be empty to remove it. `complete`
    // decides two checks, the outcome's flag and whether its error text is empty.
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        bool complete;
        Check check;
    };
    // What a new manager holds before anything is read. One check captures this by reference, so
    // it has to be declared before the table and outlive it.
    const std::vector<int> defaultPages = {1, 0, 0, 4, 0, 6};
    const Case cases[] = {
        {"a single rating level", "RateInLvls=\"2_5_9\"", "RateInLvls=\"7\"", true,
         [](const AdManager& m) { EXPECT_EQ(m.RatingPopInLevels, std::vector<int>{7}); }},
        {"two page switches", "pages=\"1_2_3_4_5_6\"", "pages=\"1_2\"", true,
         [](const AdManager& m) {
             // A short list overwrites from the front and leaves the rest: 1 and 2 replace the
             // defaults 1 and 0, while 0, 4, 0, 6 remain.
             EXPECT_EQ(m.AdInPages, (std::vector<int>{1, 2, 0, 4, 0, 6}));
         }},
        {"seven page switches", "pages=\"1_2_3_4_5_6\"", "pages=\"1_2_3_4_5_6_7\"", false,
         [](const AdManager& m) {
             // The first six values are stored before the seventh is refused. The share link is
             // already set by then, and the more-games part is not reached.
             EXPECT_EQ(m.AdInPages, (std::vector<int>{1, 2, 3, 4, 5, 6}));
             EXPECT_EQ(m.ShareUrl, "https://example.com/share");
             EXPECT_TRUE(m.MgImgLinkList.empty());
         }},
        {"a bad rating level", "RateInLvls=\"2_5_9\"", "RateInLvls=\"1_x_3\"", false,
         [](const AdManager& m) {
             // The 1 in front of the bad item stays and the 3 behind it is not read. Sharing
             // levels, coins and rotations come later, so they keep their defaults.
             EXPECT_EQ(m.RatingPopInLevels, std::vector<int>{1});
             EXPECT_TRUE(m.SharingPopInLevels.empty());
             EXPECT_EQ(m.RateCoins, 0);
             EXPECT_EQ(m.RotationAdsList, (std::vector<int>{1, 2, 3}));
         }},
        {"no gift levels", " GiftInLvls=\"3\" GiftCoins=\"500\"", "", true,
         [](const AdManager& m) {
             // Missing gift levels are allowed: the gift coins are then not needed either, and
             // reading goes on to the coins.
             EXPECT_TRUE(m.GiftPopInLevels.empty());
             EXPECT_TRUE(m.GiftBoxCoinsList.empty());
             EXPECT_EQ(m.RateCoins, 50);
         }},
        {"gift levels without gift coins", " GiftCoins=\"500\"", "", false,
         [](const AdManager& m) {
             // Once gift levels are given, the gift coins become required, and their absence stops
             // the read before the coins element.
             EXPECT_EQ(m.GiftPopInLevels, std::vector<int>{3});
             EXPECT_TRUE(m.GiftBoxCoinsList.empty());
             EXPECT_EQ(m.RateCoins, 0);
         }},
        {"more-games pictures numbered 2 and 5",
         "mgImgLink1=\"http://a/1.png\" mgLinkto1=\"l1\" mgImgLink2=\"http://a/2.png\" "
         "mgLinkto2=\"l2\"",
         "mgImgLink2=\"i2\" mgImgLink5=\"i5\" mgLinkto1=\"l1\" mgLinkto2=\"l2\" mgLinkto5=\"l5\"",
         true,
         [](const AdManager& m) {
             // Pictures are collected across the gaps in their numbering, giving i2 and i5. The
             // links come out as l1 and l2, so a link's position does not follow the number of the
             // picture beside it.
             EXPECT_EQ(m.MgImgLinkList, (std::vector<std::string>{"i2", "i5"}));
             EXPECT_EQ(m.MgLinkToList, (std::vector<std::string>{"l1", "l2"}));
             EXPECT_EQ(m.MgImgList.size(), 2u);
         }},
        {"more games switched off", "IsMgOn=\"1\"", "IsMgOn=\"0\"", true,
         [](const AdManager& m) { EXPECT_TRUE(m.MgImgLinkList.empty()); }},
        {"more games without a switch", "IsMgOn=\"1\"", "", true,
         [](const AdManager& m) { EXPECT_TRUE(m.MgImgLinkList.empty()); }},
        {"a bad more-games switch", "IsMgOn=\"1\"", "IsMgOn=\"on\"", false,
         [](const AdManager& m) { EXPECT_TRUE(m.MgImgLinkList.empty()); }},
        {"no share description", " ShareDesc=\"Share us\"", "", false,
         [&defaultPages](const AdManager& m) {
             EXPECT_EQ(m.RatingPopInLevels, (std::vector<int>{2, 5, 9}));
             EXPECT_EQ(m.RateCoins, 50);
             EXPECT_EQ(m.RotationAdsList, (std::vector<int>{0, 2, 1}));
             EXPECT_EQ(m.RateDesc, "Rate us");
             EXPECT_EQ(m.ShareDesc, "");
             EXPECT_FLOAT_EQ(m.LsAdDelay, 0.0f);
             EXPECT_EQ(m.AdDelay, 90);
             // Still minus the default delay of 90, since reading stopped before the delays.
             EXPECT_FLOAT_EQ(m.LastAdShownTime, -90.0f);
             EXPECT_EQ(m.ShareUrl, "https://example.com/busrace");
             EXPECT_EQ(m.AdInPages, defaultPages);
             EXPECT_TRUE(m.MgImgLinkList.empty());
         }},
        {"a bad video rotation", "RotationRewardType=\"2\"", "RotationRewardType=\"2_x\"", false,
         [](const AdManager& m) {
             // The first rotation was read in full and replaced the default 1, 2, 3. The video
             // rotation keeps the 2 that came before the bad item.
             EXPECT_EQ(m.RotationAdsList, (std::vector<int>{0, 2, 1}));
             EXPECT_EQ(m.RotationVideoAdsList, std::vector<int>{2});
             // Not restarted: the interstitial rotation still stands where it stood.
             EXPECT_EQ(m.AdIndexAtRAdsList, -1);
             EXPECT_TRUE(m.RateDesc.empty());
         }},
        {"a delay that is not a number", "lfaddelay=\"2\"", "lfaddelay=\"soon\"", false,
         [](const AdManager& m) {
             // Attributes of one element are applied one by one, so the first delay stays although
             // the second one fails.
             EXPECT_FLOAT_EQ(m.LcAdDelay, 1.5f);
             EXPECT_FLOAT_EQ(m.LfAdDelay, 0.0f);
             EXPECT_EQ(m.AdDelay, 90);
         }},
        {"no coins element", "<Coins RateCoins=\"50\" ShareCoins=\"30\"/>", "", false,
         [](const AdManager& m) {
             // The gift amounts are complete because they are made before the coins are looked up;
             // the watch-to-unlock sessions come after the coins and are not reached.
             EXPECT_EQ(m.GiftBoxCoinsList.size(), 20u);
             EXPECT_TRUE(m.WatchToUnlockPopIn_Upgrade.empty());
         }},
        {"no pop-up levels", "<PopUpLvls", "<Other", false,
         [](const AdManager& m) { EXPECT_TRUE(m.RatingPopInLevels.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdManager& manager = FreshManager();
        const ConfigDocument::Outcome outcome =
            ApplyCommon(Replaced(CommonDocument, c.from, c.to), manager);
        EXPECT_EQ(outcome.complete, c.complete) << outcome.error;
        // An error text must be present exactly when the read is incomplete.
        EXPECT_EQ(outcome.error.empty(), c.complete);
        c.check(manager);
    }
}

// Expected values cover both pairs, menu and exit, in each row, so a row also shows what must stay
// empty.
TEST_F(ConfigDocumentTest, TheGamesDocumentUsesThePackageEntryOrCommon) {
    using Edits = std::vector<std::pair<std::string, std::string>>;
    // Edits run in order, each on the result of the one before; an empty list leaves the document
    // as it is.
    struct Case {
        const char* name;
        Edits edits;
        bool complete;
        const char* image;
        const char* link;
        const char* exitImage;
        const char* exitLink;
    };
    const std::pair<std::string, std::string> notOurs = {"com.example.busrace",
                                                         "com.example.other"};
    // The menu picture and link are stored together or not at all: removing either leaves both
    // empty. The exit pair is optional, but once its picture is given the link is required, and
    // the picture stays stored when the link is missing. An attribute that is present but empty
    // counts as given, as the row with the empty picture shows.
    const Case cases[] = {
        {"our entry", {}, true, "http://a/menu.png", "menu", "http://a/exit.png", "exit"},
        {"another game's entry and common",
         {notOurs},
         true,
         "http://a/common.png",
         "common",
         "",
         ""},
        {"no entry at all", {notOurs, {"<common", "<other"}}, false, "", "", "", ""},
        {"no picture", {{" mimg=\"http://a/menu.png\"", ""}}, false, "", "", "", ""},
        {"no link", {{" linkto=\"menu\"", ""}}, false, "", "", "", ""},
        {"an empty picture",
         {{"mimg=\"http://a/menu.png\"", "mimg=\"\""}},
         true,
         "",
         "menu",
         "http://a/exit.png",
         "exit"},
        {"no exit picture",
         {{" Eimg=\"http://a/exit.png\" Elinkto=\"exit\"", ""}},
         true,
         "http://a/menu.png",
         "menu",
         "",
         ""},
        {"an exit picture without its link",
         {{" Elinkto=\"exit\"", ""}},
         false,
         "http://a/menu.png",
         "menu",
         "http://a/exit.png",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdManager& manager = FreshManager();
        std::string text = GamesDocument;
        for (const auto& [from, to] : c.edits) text = Replaced(text, from, to);
        const ConfigDocument::Outcome outcome = ApplyGames(text, manager);
        EXPECT_EQ(outcome.complete, c.complete) << outcome.error;
        EXPECT_EQ(manager.MenuAdImgLink, c.image);
        EXPECT_EQ(manager.MenuAdLinkTo, c.link);
        EXPECT_EQ(manager.ExitAdImgLink, c.exitImage);
        EXPECT_EQ(manager.ExitAdLinkTo, c.exitLink);
    }
}

TEST_F(ConfigDocumentTest, TheShippedExamplesApplyCompletely) {
    // A file that cannot be opened yields an empty string here without a failure of its own. The
    // directory comes from a macro that the build has to define.
    const auto read = [](const std::string& file) {
        std::ifstream in(std::string(BUSRACE_CONFIG_EXAMPLES) + "/" + file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // Both documents go into the same manager, the common one first.
    AdManager& manager = FreshManager();
    const ConfigDocument::Outcome common = ApplyCommon(read("allcomman.xml"), manager);
    EXPECT_TRUE(common.complete) << common.error;
    EXPECT_EQ(manager.MgImgLinkList.size(), 3u);
    const ConfigDocument::Outcome games = ApplyGames(read("games/Driving.xml"), manager);
    EXPECT_TRUE(games.complete) << games.error;
    EXPECT_FALSE(manager.MenuAdImgLink.empty());
    // The exit pair is optional, so a complete outcome alone would not prove that the example
    // contains it.
    EXPECT_FALSE(manager.ExitAdLinkTo.empty());
}

}  // namespace
}  // namespace br
