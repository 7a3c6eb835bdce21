#pragma once

#include <string>

#include "platform/sdk/AdNetworkOneAd.h"

namespace br {

struct AdRequest;

// Network one's single rewarded-video object: loads for a unit, shows the loaded video once,
// and grants its reward when the video has run to its end. The next video may load while one
// is showing.
class AdNetworkOneRewardBasedVideo final : public AdNetworkOneAd {
    BR_COMPONENT(AdNetworkOneRewardBasedVideo)

public:
    // What the sandbox grants at the end of a video.
    static constexpr const char* RewardType = "coins";

    AdEvent<AdEventArgs> OnAdStarted;
    AdEvent<AdReward> OnAdRewarded;

    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    void Show();
};

}  // namespace br
