#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace br {

// Every call the game makes into an advertising network, in order: network 1 or 2, the
// operation and, for a network-two show, its placement. Tools (the automation driver's "ads"
// events) and tests read it; the networks themselves only record.
class AdNetworkCalls {
public:
    struct Call {
        int network = 0;
        std::string op;
        std::string placement;  // empty unless the operation names one
        bool operator==(const Call&) const = default;
    };

    // The operation names, as tools see them.
    static constexpr std::string_view Initialize = "Initialize";
    static constexpr std::string_view LoadInterstitial = "LoadInterstitial";
    static constexpr std::string_view ShowInterstitial = "ShowInterstitial";
    static constexpr std::string_view DestroyInterstitial = "DestroyInterstitial";
    static constexpr std::string_view LoadRewardedVideo = "LoadRewardedVideo";
    static constexpr std::string_view ShowRewardedVideo = "ShowRewardedVideo";
    static constexpr std::string_view IsReady = "IsReady";
    static constexpr std::string_view Show = "Show";

    static void Record(int network, std::string_view op, std::string_view placement = {});
    // The calls of this process, oldest first (the latest 10000 at most).
    static const std::vector<Call>& All();
    static void Clear();
    static void SetObserver(std::function<void(const Call&)> observer);
};

}  // namespace br
