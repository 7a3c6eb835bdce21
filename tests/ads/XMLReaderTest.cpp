/*
 * Runs the configuration reader against a local HTTP server and checks what reaches the ad
 * manager, the more-games panel and the menu. A test first decides what the server answers, then
 * loads the start-up scene with the server's address and steps frames until no request is in
 * flight. The two documents supply settings and picture addresses, and the pictures are fetched
 * after them. The failing cases check the other side: the built-in settings stay, and the menu
 * still opens after its normal wait.
 */
#include "ads/XMLReader.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "AdsFixture.h"
#include "TestHttpServer.h"
#include "TestPictures.h"
#include "ads/AdManager.h"
#include "ads/WelcomeGiftPage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/net/OfflineMode.h"
#include "platform/net/WebRequest.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "promo/ExitPopUp.h"
#include "promo/LCMoreGames.h"
#include "promo/MenuAdPage.h"

namespace br {
namespace {

// The common document with its more-games pictures on `server`; picture 2 repeats picture 1.
std::string CommonDocument(const TestHttpServer& server) {
    // The rotation 2_1 and the delay 45 differ from the built-in 1, 2, 3 and 90, so they prove
    // that the document was applied. The AdIn pages equal the built-in list and prove nothing.
    return R"(<?xml version="1.0"?>
<GameData>
  <PopUpLvls RateInLvls="3" ShareInLvls="4"/>
  <Coins RateCoins="50" ShareCoins="30"/>
  <AdType RotationType="2_1" RotationRewardType="1"/>
  <Desc RateDesc="Rate us" ShareDesc="Share us"/>
  <Addelay lcaddelay="0" lfaddelay="0" prelfdelay="0" upldelay="0" Addelay="45"/>
  <shareLink urlFB="https://example.com/share"/>
  <AdIn pages="1_0_0_4_0_6"/>
  <moregames IsMgOn="1" mgImgLink1=")" +
           server.Url("/m1.png") + R"(" mgLinkto1="l1" mgImgLink2=")" + server.Url("/m1.png") +
           R"(" mgLinkto2="l2" mgImgLink3=")" + server.Url("/m2.png") + R"(" mgLinkto3="l3"/>
</GameData>)";
}

// The menu picture's path is a parameter so that a test can point the document at a picture that
// fails while the exit picture stays good.
std::string GamesDocument(const TestHttpServer& server, const std::string& menuPicture) {
    return "<games><com.example.busrace mimg=\"" + server.Url(menuPicture) +
           "\" linkto=\"https://example.com/menu\" Eimg=\"" + server.Url("/exit.png") +
           "\" Elinkto=\"https://example.com/exit\"/></games>";
}

class XMLReaderTest : public AdsFixture {
protected:
    // Must run before the start-up scene loads, since the reader asks for these addresses from
    // there. Each picture has its own size, so a test can tell from a width or height which one
    // landed in a field, for example 64 for the menu and 8 for the third more-games slot.
    void ServeEverything(const std::string& menuPicture = "/menu.png") {
        server.Serve("/allcomman.xml", CommonDocument(server));
        server.Serve("/games/Driving.xml", GamesDocument(server, menuPicture));
        server.Serve("/menu.png", TestPictures::Png(64, 36), "image/png");
        server.Serve("/exit.png", TestPictures::Jpeg(30, 20), "image/jpeg");
        server.Serve("/m1.png", TestPictures::Png(16, 16), "image/png");
        server.Serve("/m2.png", TestPictures::Png(8, 8), "image/png");
    }

    // Everything the reader started has finished.
    bool ReaderIdle() const { return WebRequest::InFlightCount() == 0; }

    // Lives for a whole test, across engine resets, so its answers stay in place until they are
    // replaced or removed.
    TestHttpServer server;
};

TEST_F(XMLReaderTest, BothDocumentsApplyAndTheirPicturesArrive) {
    ServeEverything();
    LoadStartup(server.BaseUrl());
    // The exit page and the more-games panel are created before the frames that bring the
    // pictures, so the test also sees the pictures passed on to waiting objects.
    auto* exitImage = GameObject::Create("ExitAdImg")->AddComponent<Image>();
    GameObject::Create("ExitPopUp")->AddComponent<ExitPopUp>()->ExitAdImg = exitImage;
    LCMoreGames* panel = GameObject::Create("LCMoreGames")->AddComponent<LCMoreGames>();
    EXPECT_EQ(ads->AllCommonUrl, server.Url("/allcomman.xml"));
    EXPECT_EQ(ads->MenuAdUrl, server.Url("/games/Driving.xml"));

    // The panel is filled last in its chain, so the wait covers the panel as well as the menu
    // picture and any open request.
    ASSERT_TRUE(StepUntil(
        [&] { return panel->IsCreatedMGList && !ads->menuAdImg.empty() && ReaderIdle(); }));
    EXPECT_EQ(ads->RotationAdsList, (std::vector<int>{2, 1}));
    EXPECT_EQ(ads->AdDelay, 45);
    EXPECT_EQ(ads->MenuAdLinkTo, "https://example.com/menu");
    EXPECT_EQ(ads->menuAdImg.texture->width(), 64);
    // Waited for separately, because the condition above does not mention the exit picture.
    ASSERT_TRUE(StepUntil([&] { return !ads->ExitAdImg.empty(); }));
    EXPECT_EQ(ads->ExitAdImg.texture->height(), 20);
    EXPECT_EQ(exitImage->sprite, ads->ExitAdImg);

    // A repeated picture address is fetched once and fills both slots.
    ASSERT_EQ(ads->MgImgList.size(), 3u);
    EXPECT_EQ(ads->MgImgList[0], ads->MgImgList[1]);
    ASSERT_FALSE(ads->MgImgList[2].empty());
    EXPECT_EQ(ads->MgImgList[2].texture->width(), 8);
    EXPECT_EQ(server.HitsOf("/m1.png"), 1);
    EXPECT_EQ(panel->MgListCount, 3);
    // One past the last slot: three pictures fill indexes 0 to 2, and the index stops at 3.
    EXPECT_EQ(reader->NextMGIndex, 3);

    // The menu opens after its wait, and with it the menu ad, whose picture is there.
    StepSeconds(8.5f);
    EXPECT_EQ(ActiveScene(), "Menu");
    ASSERT_TRUE(MenuAdPage::instance);
    EXPECT_TRUE(MenuAdPage::instance->gameObject()->activeSelf());
    // Opening the menu must not fetch the configuration a second time.
    EXPECT_EQ(server.HitsOf("/allcomman.xml"), 1);
}

// The early start needs two things: the welcome gift was taken before, and its page is not on the
// screen. The three cases break neither, the first and the second in turn.
TEST_F(XMLReaderTest, AReturningPlayerMeetsTheMenuAsSoonAsItsPictureArrives) {
    struct Case {
        const char* name;
        bool tookWelcomeGift;
        bool welcomeShowing;
        bool early;
    };
    for (const Case c :
         {Case{"gift taken", true, false, true}, Case{"first start", false, false, false},
          Case{"gift page showing", true, true, false}}) {
        SCOPED_TRACE(c.name);
        Engine::Get().Reset();
        menuLoads = 0;
        // Written after the reset, which also empties the saved progress.
        PrefsStore::SetString("IsGotWelcomeGift", c.tookWelcomeGift ? "true" : "false");
        ServeEverything();
        LoadStartup(server.BaseUrl());
        Step();
        // Opened before the menu picture arrives, so that the arrival meets a page already
        // showing.
        if (c.welcomeShowing) welcomeGift->Open();
        ASSERT_TRUE(StepUntil([&] { return !ads->menuAdImg.empty(); }));
        // One more frame lets a scene load requested by the picture's arrival be counted.
        Step();
        EXPECT_EQ(menuLoads == 1, c.early);
        StepSeconds(8.5f);
        // The menu waits for a welcome gift on the screen to be claimed, then comes at once.
        EXPECT_EQ(menuLoads, c.welcomeShowing ? 0 : 1);
        if (c.welcomeShowing) {
            welcomeGift->claimBtnClick();
            Step(2);
            EXPECT_EQ(menuLoads, 1);
        }
    }
}

// Each case makes both documents fail in one way, waits for the matching log line and then checks
// that nothing was applied. Frames must keep running during the failure.
TEST_F(XMLReaderTest, BadServersLeaveTheBuiltInSettingsAndTheGameGoesOn) {
    struct Case {
        const char* name;
        std::function<std::string()> setUp;  // returns the base address
        const char* logged;
    };
    const std::string base = server.BaseUrl();
    // The helpers return functions, so a case's answers are set up when its turn comes and not
    // while the table is being built.
    const auto serving = [this, base](std::string body, std::string type = "application/xml",
                                      int status = 200) {
        return [this, base, body, type, status] {
            server.Serve("/allcomman.xml", body, type, status);
            server.Serve("/games/Driving.xml", body, type, status);
            return base;
        };
    };
    const auto redirecting = [this, base](std::string to) {
        return [this, base, to] {
            server.Redirect("/allcomman.xml", to);
            server.Redirect("/games/Driving.xml", to);
            return base;
        };
    };
    // The spaces alone fill the limit and the two tags add 21 bytes, so the body is just over it.
    // It is well-formed XML with the right root, so its size is the one reason to refuse it.
    const std::string overCap =
        "<GameData>" + std::string(XMLReader::DocumentMaxBytes, ' ') + "</GameData>";
    const Case cases[] = {
        {"no server address", [] { return std::string(); }, "no configuration server"},
        {"refused connection",
         [] { return "http://127.0.0.1:" + std::to_string(ClosedLocalPort()); },
         "allcomman.xml not loaded: request to"},
        {"HTTP 500", serving("broken", "text/plain", 500), "HTTP 500"},
        {"one byte a second", redirecting("/dribble"), "stalled"},
        {"a server that never answers", redirecting("/slow"), "stalled"},
        {"an endless body", redirecting("/endless"), "larger than 1048576 bytes"},
        {"a body over the cap", serving(overCap), "larger than 1048576 bytes"},
        {"a redirect loop", redirecting("/redirect-loop"), "allcomman.xml not loaded"},
        {"a redirect to file://", redirecting("file:///etc/hostname"), "allcomman.xml not loaded"},
        {"not XML", serving("{\"GameData\": true}"), "exception ex=XML parse error"},
        {"the wrong root", serving("<games><common mimg=\"\" linkto=\"\"/></games>"),
         "expected <GameData>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Get().Reset();
        // Cleared so that a message from the previous case, such as an earlier "stalled", cannot
        // satisfy this one's wait.
        log.clear();
        LoadStartup(c.setUp());
        // The stall limit is below the total limit, so a silent or dribbling server is reported as
        // stalled before the total runs out. Both fit well inside the six-second wait below.
        reader->StallSeconds = 1;
        reader->TotalTimeoutSeconds = 1.5f;
        const int framesBefore = Time::frameCount();
        EXPECT_TRUE(StepUntil([&] { return Logged(c.logged) && ReaderIdle(); }, 6.0f))
            << "log: " << testing::PrintToString(log);
        // Frames ran all along, and the built-in settings are untouched.
        EXPECT_GT(Time::frameCount() - framesBefore, 0);
        EXPECT_EQ(ads->RotationAdsList, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(ads->AdDelay, 90);
        EXPECT_EQ(ads->AdInPages, (std::vector<int>{1, 0, 0, 4, 0, 6}));
        EXPECT_TRUE(ads->MenuAdImgLink.empty());
        StepSeconds(8.5f);
        EXPECT_EQ(ActiveScene(), "Menu");
        // The server is shared by the cases, so this one's answers are taken away before the next.
        server.Remove("/allcomman.xml");
        server.Remove("/games/Driving.xml");
    }
}

TEST_F(XMLReaderTest, OfflineAtStartMeansDefaultsForTheWholeRun) {
    ServeEverything();
    OfflineMode::Set(true);
    StartAds(server.BaseUrl());
    EXPECT_EQ(LogCount("Network Issue while Loading ALL XML"), 2);
    EXPECT_EQ(LogCount("Network Issue while Loading ALL XML 2"), 1);
    OfflineMode::Set(false);
    // A minute back online brings no request, so the reader does not try again after an offline
    // start.
    StepSeconds(60.0f);
    EXPECT_EQ(server.Hits(), 0);
    // The served document says 45; 90 is the built-in delay.
    EXPECT_EQ(ads->AdDelay, 90);
}

TEST_F(XMLReaderTest, AMenuPictureThatDoesNotArriveIsAbsent) {
    PrefsStore::SetString("IsGotWelcomeGift", "true");
    for (const char* picture : {"/not-a-picture.png", "/missing.png"}) {
        SCOPED_TRACE(picture);
        Engine::Get().Reset();
        menuLoads = 0;
        log.clear();
        ServeEverything(picture);
        // The content type claims a picture but the body is HTML, so the failure comes from
        // decoding. The other path, /missing.png, is given no answer here and fails at the
        // request.
        server.Serve("/not-a-picture.png", "<html>oops</html>", "image/png");
        LoadStartup(server.BaseUrl());
        ASSERT_TRUE(StepUntil([&] { return Logged("picture") && ReaderIdle(); }));
        EXPECT_TRUE(ads->menuAdImg.empty());
        // No early start and, at the menu, no menu ad.
        EXPECT_EQ(menuLoads, 0);
        StepSeconds(8.5f);
        EXPECT_EQ(ActiveScene(), "Menu");
        EXPECT_FALSE(MenuAdPage::instance->gameObject()->activeSelf());
    }
}

// A picture is fetched while its store link exists too. With links for slots 0 and 1 alone, the
// chain ends at index 2, short of the three pictures that would fill the panel.
TEST_F(XMLReaderTest, TheMoreGamesChainStopsAtTheLastStoreLink) {
    ServeEverything();
    // Three pictures but two store links: the third picture is never fetched, and the panel
    // is never filled.
    std::string common = CommonDocument(server);
    // The 15 characters are the leading space, the attribute name, the equals sign and the quoted
    // value. The picture address of the third slot stays in the document.
    common.replace(common.find(" mgLinkto3=\"l3\""), 15, "");
    server.Serve("/allcomman.xml", common);
    LoadStartup(server.BaseUrl());
    LCMoreGames* panel = GameObject::Create("LCMoreGames")->AddComponent<LCMoreGames>();
    ASSERT_TRUE(StepUntil([&] { return reader->NextMGIndex == 2 && ReaderIdle(); }));
    // Extra time in which a late request for the third picture would show up in the hit count.
    StepSeconds(1.0f);
    EXPECT_EQ(server.HitsOf("/m1.png"), 1);
    EXPECT_EQ(server.HitsOf("/m2.png"), 0);
    // The list still has a third slot, since its picture address was read; the slot just stays
    // empty.
    EXPECT_TRUE(ads->MgImgList[2].empty());
    EXPECT_FALSE(panel->IsCreatedMGList);
}

}  // namespace
}  // namespace br
