// The game's side of the bridge: what the native side calls on it by name, and what it calls.
#include "promo/WebViewController.h"

#include <gtest/gtest.h>

#include "PromoFixture.h"
#include "TempDir.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/Application.h"
#include "platform/sdk/WebViewActivity.h"

namespace br {
namespace {

class WebViewControllerTest : public PromoFixture {};

TEST_F(WebViewControllerTest, TheNativeSideReachesItsEntryPointsByName) {
    StartAdLayer();
    WebViewController& bridge = *WebViewController::instance;
    EXPECT_TRUE(WebViewActivity::toastsReady()) << "readied when it started";

    // Both flags are raised by hand first, otherwise finding them false after the call would prove
    // nothing.
    bridge.showWebView = true;
    bridge.showExitView = true;
    EXPECT_TRUE(WebViewActivity::SendToGame("gamehideWebView", "any"));
    EXPECT_FALSE(bridge.showWebView);
    EXPECT_FALSE(bridge.showExitView);

    EXPECT_TRUE(WebViewActivity::SendToGame("OpenLink", "com.other.game"));
    // SendToGame still returns true here: it tells whether an entry point was reached, not whether
    // that entry accepted its argument. The refusal shows in the list still holding one link and
    // in the single log line.
    EXPECT_TRUE(WebViewActivity::SendToGame("OpenLink", "com.other.game&x=1 --new-window"));
    EXPECT_EQ(links, std::vector<std::string>{
                         "https://play.google.com/store/apps/details?id=com.other.game"});
    EXPECT_EQ(LogCount("link refused"), 1);

    EXPECT_FALSE(WebViewActivity::SendToGame("NoSuchEntry", ""));
    EXPECT_FALSE(WebViewActivity::SendToGame("BackPressedAction", "")) << "it takes no argument";
    EXPECT_EQ(WebViewActivity::openHandles(), 0);
    // None of the calls above, including the one to BackPressedAction that did not get through,
    // may have ended the game.
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(WebViewControllerTest, ExitAppCommitsTheProgressThenEndsTheLoop) {
    // Holds the folder for the whole test, since the store is closed and opened again on the same
    // path.
    const testing::TempDir data;
    ASSERT_TRUE(PrefsStore::Open(data.Path()));
    StartAdLayer();
    PrefsStore::SetInt("TotalScore", 77);
    // Makes sure the score is still waiting to be written; otherwise the empty queue after ExitApp
    // would say nothing about a commit.
    ASSERT_TRUE(PrefsStore::HasPending());
    EXPECT_TRUE(WebViewActivity::SendToGame("ExitApp", "window closed"));
    EXPECT_FALSE(PrefsStore::HasPending());
    EXPECT_TRUE(Application::quitRequested());
    // What was committed is there for the next start.
    PrefsStore::Close();
    // After the close, the value can come only from what was written to the folder.
    ASSERT_TRUE(PrefsStore::Open(data.Path()));
    EXPECT_EQ(PrefsStore::GetInt("TotalScore"), 77);
}

TEST_F(WebViewControllerTest, WithoutTheReceiverTheNativeSideHasNobodyToCall) {
    // The ad layer is deliberately not started, so there is no object to receive the call: it
    // reports false and the quit request is never made.
    EXPECT_FALSE(WebViewActivity::SendToGame("ExitApp", ""));
    EXPECT_FALSE(Application::quitRequested());
}

}  // namespace
}  // namespace br
