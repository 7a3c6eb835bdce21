#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/AdEventQueue.h"
#include "platform/sdk/AdNetworkOneSettings.h"

namespace br {

class AdNetworkOneInterstitial;
class AdNetworkOneRewardBasedVideo;
class SandboxAdPage;

// Sandbox advertising network one: interstitials created per unit, one shared rewarded video,
// loads that take a while and may fail, and full-screen test ads. It lives on an object of its
// own that survives scene loads, made on first use; its settings are fields of this component
// (the driver's get and set) and start from `launchSettings` (--ads at launch). Every call
// the game makes into it is recorded for the driver's "ads" events, and its events reach the
// game on the main loop, never inside the call that caused them.
class AdNetworkOne final : public Component {
    BR_COMPONENT(AdNetworkOne)

public:
    static constexpr int Code = 1;

    using Settings = AdNetworkOneSettings;
    static inline Settings launchSettings;
    static inline Ref<AdNetworkOne> instance;

    Settings sandbox;
    bool IsInitialized = false;
    std::string ApplicationId;

    // The network's object, made (with its page and shared video) when first asked for.
    static AdNetworkOne& Get();
    static void Initialize(const std::string& applicationId);
    // The network's single rewarded-video object.
    static AdNetworkOneRewardBasedVideo& RewardBasedVideo();
    // A new interstitial for the unit, not loaded yet.
    static AdNetworkOneInterstitial* CreateInterstitial(const std::string& adUnitId);

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;

    // Runs `event` in this network's next update, on the main loop.
    void Post(std::function<void()> event);
    SandboxAdPage& page() const;

private:
    AdEventQueue posted_;
    Ref<SandboxAdPage> page_;
    Ref<AdNetworkOneRewardBasedVideo> video_;
};

}  // namespace br
