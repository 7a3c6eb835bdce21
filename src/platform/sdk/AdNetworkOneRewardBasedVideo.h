#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/AdEvent.h"
#include "platform/sdk/AdNetworkOneLoad.h"

namespace br {

struct AdRequest;

// Network one's single rewarded-video object: loads for a unit, shows the loaded video once,
// and grants its reward when the video has run to its end. The next video may load while one
// is showing.
class AdNetworkOneRewardBasedVideo final : public Component {
    BR_COMPONENT(AdNetworkOneRewardBasedVideo)

public:
    // What the sandbox grants at the end of a video.
    static constexpr const char* RewardType = "coins";

    std::string AdUnitId;
    bool Loaded = false;
    bool Showing = false;

    AdEvent<AdEventArgs> OnAdLoaded;
    AdEvent<AdFailedToLoadEventArgs> OnAdFailedToLoad;
    AdEvent<AdEventArgs> OnAdOpening;
    AdEvent<AdEventArgs> OnAdStarted;
    AdEvent<AdReward> OnAdRewarded;
    AdEvent<AdEventArgs> OnAdClosed;
    AdEvent<AdEventArgs> OnAdLeavingApplication;

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;

    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const { return Loaded; }
    void Show();

private:
    AdNetworkOneLoad load_;
};

}  // namespace br
