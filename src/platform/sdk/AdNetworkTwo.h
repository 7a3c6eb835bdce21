#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/AdEventQueue.h"
#include "platform/sdk/AdNetworkTwoSettings.h"

namespace br {

class SandboxAdPage;

// Sandbox advertising network two: it supports the device or not, is initialised with a game
// identifier, keeps its placements ready by itself a while after initialising and after every
// show, and shows a placement with a result callback (Failed, Skipped, Finished). The default
// placement is an interstitial; any other placement is a rewarded video. Like network one it
// lives on an object of its own made on first use, its settings are fields of this component
// starting from `launchSettings`, every call is recorded, and results come on the main loop.
class AdNetworkTwo final : public Component {
    BR_COMPONENT(AdNetworkTwo)

public:
    static constexpr int Code = 2;
    static constexpr const char* DefaultPlacement = "default";

    using Settings = AdNetworkTwoSettings;
    static inline Settings launchSettings;
    static inline Ref<AdNetworkTwo> instance;

    struct ShowOptions {
        std::function<void(AdShowResult result)> resultCallback;
    };

    Settings sandbox;
    bool IsInitialized = false;
    std::string GameId;
    // Real seconds until the placements are ready again.
    float ReadyIn = 0.0f;

    static AdNetworkTwo& Get();
    static bool isSupported();
    static void Initialize(const std::string& gameId, bool testMode);
    // Whether the default placement, or a named one, can show now.
    static bool IsReady();
    static bool IsReady(const std::string& placementId);
    static void Show(const ShowOptions& options);
    static void Show(const std::string& placementId, const ShowOptions& options);

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;

    SandboxAdPage& page() const;

private:
    bool ready() const;
    void Present(const std::string& placementId, const ShowOptions& options);

    AdEventQueue posted_;
    Ref<SandboxAdPage> page_;
};

}  // namespace br
