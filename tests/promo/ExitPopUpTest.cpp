// The exit confirmation on the main menu: its back-key rules online, offline and with an exit
// link, and its two answers.
#include "promo/ExitPopUp.h"

#include <gtest/gtest.h>

#include "PromoFixture.h"
#include "TempDir.h"
#include "ads/AdManager.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/SettingPage.h"
#include "platform/core/GameObject.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Texture.h"
#include "platform/sdk/Application.h"
#include "platform/ui/Image.h"
#include "promo/WebViewController.h"

namespace br {
namespace {

// Each test opens the menu first, since the pop-up's instance and the ads pointer are not
// available before that.
class ExitPopUpTest : public PromoFixture {
protected:
    // Besides answering, it checks on each call that the pop-up's flag agrees with the object's
    // real state, so a drift between the two is reported at whichever step it occurs.
    static bool Showing() {
        const ExitPopUp& exit = *ExitPopUp::instance;
        EXPECT_EQ(exit.isNativeExtiOpened, exit.ExitInNoNet->activeSelf());
        return exit.ExitInNoNet->activeSelf();
    }
};

TEST_F(ExitPopUpTest, TheBackKeyTogglesItOfflineAndLeavesItToTheNativeSideWithAnExitLink) {
    struct Case {
        const char* name;
        bool online;
        bool nativeView;
        const char* exitLink;
        // Showing after each of three presses of the key.
        std::vector<bool> showing;
    };
    // The key is left alone when there is an exit link and the player is online or a native view
    // shows, which gives false three times. In the other rows each press flips the pop-up: open,
    // closed, open.
    const Case cases[] = {
        {"offline", false, false, "", {true, false, true}},
        {"offline with an exit link",
         false,
         false,
         "https://example.com/exit",
         {true, false, true}},
        {"online without an exit link", true, false, "", {true, false, true}},
        {"online with an exit link",
         true,
         false,
         "https://example.com/exit",
         {false, false, false}},
        {"a native view shows, exit link",
         false,
         true,
         "https://example.com/exit",
         {false, false, false}},
        {"a native view shows, no link", false, true, "", {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one test body, so the fixture is rebuilt by hand for each. The first
        // TearDown ends the SetUp the framework ran, and the framework's own TearDown ends the
        // last one made here.
        TearDown();
        SetUp();
        OpenMenu();
        // Has to follow SetUp, which reports the network as reachable.
        Reachability::SetOverride(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                           : NetworkReachability::NotReachable);
        // OpenMenu has just set ads; SetUp leaves it null.
        ads->ExitAdLinkTo = c.exitLink;
        WebViewController::instance->showWebView = c.nativeView;
        std::vector<bool> showing;
        for (int press = 0; press < 3; ++press) {
            Tap(KeyCode::Escape);
            showing.push_back(Showing());
        }
        EXPECT_EQ(showing, c.showing);
        // Already showing, the key closes it whatever the rules.
        ExitPopUp::instance->OpenConfirmation();
        // Matters most in the rows where the key never opened the pop-up: even with an exit link
        // online, a press must close one that is already up.
        Tap(KeyCode::Escape);
        EXPECT_FALSE(Showing());
    }
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ExitPopUpTest, TheKeyIsTheMainMenusOnly) {
    OpenMenu();
    Reachability::SetOverride(NetworkReachability::NotReachable);
    // Over the main menu the settings page takes the key for its close button.
    Menu::Obj->OpenSettingPage();
    Step();
    Tap(KeyCode::Escape);
    EXPECT_FALSE(IsOpen(SettingPage::Obj.Get()));
    // One press must have one effect. If the pop-up also reacted to the key that closed the
    // settings page, it would be open here.
    EXPECT_FALSE(Showing());
    // On the level selection the key goes back to the main menu, and only that.
    Menu::Obj->SinglePlayer();
    Step();
    ASSERT_TRUE(IsOpen(LevelSelectionPage::Obj.Get()));
    Tap(KeyCode::Escape);
    EXPECT_TRUE(IsOpen(Menu::Obj.Get()));
    EXPECT_FALSE(Showing());
    // The same key that was ignored a moment ago now opens the pop-up, because the main menu is
    // back in front.
    Tap(KeyCode::Escape);
    EXPECT_TRUE(Showing());
}

TEST_F(ExitPopUpTest, NoClosesAndYesQuitsWithTheProgressCommitted) {
    const testing::TempDir data;
    // The fixture keeps progress in memory, so a store on disk is opened for the commit to mean
    // something. It comes before OpenMenu so that the menu already runs on it.
    ASSERT_TRUE(PrefsStore::Open(data.Path()));
    OpenMenu();
    Reachability::SetOverride(NetworkReachability::NotReachable);
    Tap(KeyCode::Escape);
    ASSERT_TRUE(Showing());
    Click("NoBtn");
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(Application::quitRequested());

    Tap(KeyCode::Escape);
    // Written while the pop-up is open and checked as pending right after, so the commit seen
    // below has to come from the Yes button.
    PrefsStore::SetInt("TotalScore", 1234);
    ASSERT_TRUE(PrefsStore::HasPending());
    Click("YesBtn");
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_FALSE(PrefsStore::HasPending());
    EXPECT_EQ(LogCount("--- quitting"), 1);
}

TEST_F(ExitPopUpTest, TheExitPictureShowsOnceItHasArrived) {
    OpenMenu();
    const ExitPopUp& exit = *ExitPopUp::instance;
    EXPECT_FALSE(exit.ExitAdImg->gameObject()->activeSelf());
    // Four bytes make one opaque pixel, the smallest picture that counts as arrived.
    const std::uint8_t rgba[4] = {9, 9, 9, 255};
    ads->ExitAdImg = Sprite{{}, Texture::FromPixels(1, 1, rgba)};
    // Assigning the sprite to the manager does not touch the pop-up. This call copies it over and
    // activates the picture, which stays hidden until then.
    ExitPopUp::instance->SetMenuAdTexture();
    EXPECT_TRUE(exit.ExitAdImg->gameObject()->activeSelf());
    EXPECT_EQ(exit.ExitAdImg->sprite, ads->ExitAdImg);
}

}  // namespace
}  // namespace br
