/*
 * Simulates an ad network on one component made on first use, to which the static calls are
 * forwarded. Initialize sets a countdown in ReadyIn, Update runs it down, and a show can open the
 * page once it has reached zero. Closing the page restarts the countdown and reports the result. A
 * show that cannot start reports Failed through a queue that Update drains.
 */
#include "platform/sdk/AdNetworkTwo.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdNetworkCalls.h"
#include "platform/sdk/SandboxAdPage.h"

namespace br {

AdNetworkTwo& AdNetworkTwo::Get() {
    if (AdNetworkTwo* network = instance.Get()) return *network;
    GameObject* object = GameObject::Create("AdNetworkTwo");
    Engine::Get().DontDestroyOnLoad(*object);
    auto* network = object->AddComponent<AdNetworkTwo>();
    // The settings are copied once, so a later change to launchSettings does not reach a network
    // that already exists.
    network->sandbox = launchSettings;
    network->page_ = SandboxAdPage::Create(object->transform(), "AdNetworkTwo");
    instance = network;
    return *network;
}

bool AdNetworkTwo::isSupported() {
    return Get().sandbox.Supported;
}

void AdNetworkTwo::Initialize(const std::string& gameId, bool testMode) {
    AdNetworkCalls::Record(Code, AdNetworkCalls::Initialize);
    AdNetworkTwo& network = Get();
    // Nothing is changed here, so without an earlier success ready() stays false and every show
    // reports Failed.
    if (!network.sandbox.Supported) {
        Log::Error("--- ad network two does not support this device");
        return;
    }
    network.GameId = gameId;
    network.IsInitialized = true;
    network.ReadyIn = std::max(network.sandbox.LoadLatency, 0.0f);
    Log::Infof("--- ad network two initialised for {}{}", gameId, testMode ? " in test mode" : "");
}

bool AdNetworkTwo::IsReady() {
    return IsReady(DefaultPlacement);
}

bool AdNetworkTwo::IsReady(const std::string& /*placementId*/) {
    AdNetworkCalls::Record(Code, AdNetworkCalls::IsReady);
    return Get().ready();
}

bool AdNetworkTwo::ready() const {
    return IsInitialized && sandbox.Ready && ReadyIn <= 0.0f && !page_->showing();
}

void AdNetworkTwo::Show(const ShowOptions& options) {
    Show(DefaultPlacement, options);
}

void AdNetworkTwo::Show(const std::string& placementId, const ShowOptions& options) {
    AdNetworkCalls::Record(Code, AdNetworkCalls::Show, placementId);
    Get().Present(placementId, options);
}

void AdNetworkTwo::Present(const std::string& placementId, const ShowOptions& options) {
    // The callback is copied, because the ad closes long after the caller's options may be gone.
    const auto report = [callback = options.resultCallback](AdShowResult result) {
        Log::Infof("--- ad network two show: {}", AdShowResultName(result));
        if (callback) callback(result);
    };
    const bool video = placementId != DefaultPlacement;
    if (!ready() || sandbox.ShowResult == AdShowResult::Failed) {
        // Posted so that the callback does not run inside the caller's own Show. A Failed setting
        // comes this way even when ready, and ReadyIn stays as it is.
        posted_.Post([report] { report(AdShowResult::Failed); });
        return;
    }
    const Ref<AdNetworkTwo> self(this);
    SandboxAdPage::Handlers handlers;
    handlers.closed = [self, report, video](bool watchedToEnd) {
        if (!self) return;
        // Restarted before the report, so with a latency of 1 a callback that asks IsReady already
        // gets false.
        self->ReadyIn = std::max(self->sandbox.LoadLatency, 0.0f);
        // With ShowResult Finished, a video closed early gives Skipped, but an interstitial gives
        // Finished whenever it is closed.
        report(video && !watchedToEnd ? AdShowResult::Skipped : self->sandbox.ShowResult);
    };
    const std::string caption =
        video ? "Network two - rewarded video (" + placementId + ")" : "Network two - interstitial";
    page_->Open(video ? SandboxAdPage::Kind::RewardedVideo : SandboxAdPage::Kind::Interstitial,
                caption, sandbox.Viewer, std::move(handlers));
}

void AdNetworkTwo::Reflect(FieldVisitor& visitor) {
    visitor.Visit("Supported", sandbox.Supported);
    visitor.Visit("Ready", sandbox.Ready);
    visitor.Visit("LoadLatency", sandbox.LoadLatency);
    visitor.Visit("ShowResult", sandbox.ShowResult);
    visitor.Visit("Viewer", sandbox.Viewer);
    visitor.Visit("IsInitialized", IsInitialized);
    visitor.Visit("GameId", GameId);
    visitor.Visit("ReadyIn", ReadyIn);
    visitor.Visit("page", page_);
}

void AdNetworkTwo::Update() {
    // Unscaled time lets the wait go on while the game is paused. The last step may end below
    // zero, which ready() accepts.
    if (ReadyIn > 0.0f && !page_->showing()) ReadyIn -= Time::unscaledDeltaTime();
    posted_.RunDue();
}

SandboxAdPage& AdNetworkTwo::page() const {
    return *page_;
}

}  // namespace br
