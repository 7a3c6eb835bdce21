/*
 * Connects named operations to toasts, store links and quitting. Awake publishes the instance, and
 * Start readies the toast object for later ShowToastMsg calls. The remaining calls go straight to
 * the link launcher or change the two view flags, while quitting runs through one shared static
 * path that saves first.
 */
#include "promo/WebViewController.h"

#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/Application.h"
#include "platform/sdk/LinkLauncher.h"
#include "platform/sdk/WebViewActivity.h"

namespace br {

void WebViewController::Reflect(FieldVisitor& visitor) {
    visitor.Visit("showWebView", showWebView);
    visitor.Visit("showExitView", showExitView);
}

const OperationTable& WebViewController::Operations() const {
    static const OperationTable table = [] {
        OperationTable t = OperationTable::Of<WebViewController>({
            {"ShowMoreGames", &WebViewController::ShowMoreGames},
            {"BackPressedAction", &WebViewController::BackPressedAction},
            {"LoadDummyUrls", &WebViewController::LoadDummyUrls},
        });
        // These four take a text argument, so they are added one by one; the list above holds
        // operations without arguments.
        t.Add("ShowToastMsg", &WebViewController::ShowToastMsg);
        t.Add("ExitApp", &WebViewController::ExitApp);
        t.Add("gamehideWebView", &WebViewController::gamehideWebView);
        t.Add("OpenLink", &WebViewController::OpenLink);
        return t;
    }();
    return table;
}

void WebViewController::Awake() {
    instance = this;
}

void WebViewController::Start() {
    WebViewActivity::SetToastObj();
}

void WebViewController::ShowToastMsg(const std::string& msg) {
    WebViewActivity::ShowToastMessage(msg);
}

void WebViewController::ShowMoreGames() {
    LinkLauncher::Open(std::string(StorePrefix) + Application::identifier());
}

void WebViewController::ExitApp(const std::string& /*str*/) {
    QuitApplication();
}

// Both flags are cleared together, whichever view was up, and the text is ignored.
void WebViewController::gamehideWebView(const std::string& /*str*/) {
    showWebView = false;
    showExitView = false;
}

// The text is appended unchanged, so it must be a bare package name and not a full link.
void WebViewController::OpenLink(const std::string& str) {
    LinkLauncher::Open(std::string(StorePrefix) + str);
}

// Pending preferences are committed before the quit is requested. If some are still pending
// afterwards, the reason is logged and the game quits all the same, so a failing save cannot keep
// the player from leaving.
void WebViewController::QuitApplication() {
    PrefsStore::CommitPending();
    if (PrefsStore::HasPending())
        Log::Errorf("--- quitting with saved progress not committed: {}",
                    PrefsStore::CommitError());
    Log::Info("--- quitting");
    Application::Quit();
}

}  // namespace br
