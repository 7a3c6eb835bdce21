#pragma once

#include <string>

#include "platform/core/Component.h"

namespace br {

// The game's side of the bridge to the app's native side: it readies the native side's toasts,
// shows toasts through it, opens this game's store page, and takes the native side's calls
// (quit, hide its views, open a store page).
class WebViewController final : public Component {
    BR_COMPONENT(WebViewController)

public:
    static inline Ref<WebViewController> instance;
    static constexpr const char* StorePrefix = "market://details?id=";

    // A native web view or exit view is showing; read by the exit confirmation.
    bool showWebView = false;
    bool showExitView = false;

    WebViewController() { SetUpdatable(false); }

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Awake() override;
    void Start() override;

    void ShowToastMsg(const std::string& msg);
    // Opens this game's store page.
    void ShowMoreGames();

    // Calls from the native side, each with one text argument.
    // Quits the application once saved progress is committed.
    void ExitApp(const std::string& str);
    // The native views have gone.
    void gamehideWebView(const std::string& str);
    // Opens the store page of the package `str`.
    void OpenLink(const std::string& str);
    void BackPressedAction() {}
    void LoadDummyUrls() {}

    // Commits saved progress and ends the main loop after this frame; the exit confirmation's
    // "yes" quits this way too.
    static void QuitApplication();
};

}  // namespace br
