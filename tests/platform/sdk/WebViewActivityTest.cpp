/*
 * Exercises the toast, share and clipboard calls twice, once with the native side present and once
 * with it switched off, when each call must return an error text. An observer set by the fixture
 * collects toasts, and both tests end by checking that no handle stays open.
 */
#include "platform/sdk/WebViewActivity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "platform/core/Engine.h"
#include "platform/ui/Toast.h"

namespace br {
namespace {

class WebViewActivityTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lambda captures the fixture, so TearDown must remove the observer; a later toast
        // would otherwise write into a destroyed vector.
        Toast::SetObserver([this](const std::string& text) { toasts.push_back(text); });
    }
    void TearDown() override {
        Toast::SetObserver(nullptr);
        EngineTest::TearDown();
    }
    std::vector<std::string> toasts;
};

TEST_F(WebViewActivityTest, ToastsAndSharesGoThroughTheToastLayerAndTheClipboard) {
    EXPECT_TRUE(WebViewActivity::SetToastObj());
    EXPECT_TRUE(WebViewActivity::toastsReady());
    EXPECT_TRUE(WebViewActivity::ShowToastMessage("Sorry videos not available "));
    EXPECT_TRUE(WebViewActivity::FBShare("https://example.com/busrace"));
    EXPECT_EQ(WebViewActivity::clipboard(), "https://example.com/busrace");
    EXPECT_TRUE(WebViewActivity::shareIt(2));
    // The four calls together leave exactly two toasts, and the message keeps its trailing space.
    EXPECT_EQ(toasts, (std::vector<std::string>{"Sorry videos not available ",
                                                WebViewActivity::ShareToast}));
    EXPECT_EQ(WebViewActivity::openHandles(), 0);
}

TEST_F(WebViewActivityTest, WithoutTheNativeSideEveryCallFailsAndReleasesItsHandle) {
    WebViewActivity::SetAvailable(false);
    // A braced list is evaluated left to right, so all four calls have run before the first result
    // is checked.
    const WebViewActivity::Result results[] = {
        WebViewActivity::SetToastObj(), WebViewActivity::ShowToastMessage("hello"),
        WebViewActivity::FBShare("https://example.com/busrace"), WebViewActivity::shareIt(2)};
    for (const WebViewActivity::Result& result : results) {
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.empty());
    }
    EXPECT_EQ(WebViewActivity::openHandles(), 0);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(WebViewActivity::clipboard().empty());
    // A reset brings the native side back as at launch.
    Engine::Get().Reset();
    EXPECT_TRUE(WebViewActivity::available());
}

}  // namespace
}  // namespace br
