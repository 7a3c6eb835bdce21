#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/AdNetworkTwo.h"

namespace br {

// The sandbox networks' settings as text, for `--ads KEY=VALUE,...`: keys are the settings'
// field names after "one." or "two." (one.LoadSucceeds=false, two.ShowResult=Skipped).
class AdSandboxSettings {
public:
    struct Both {
        AdNetworkOne::Settings one;
        AdNetworkTwo::Settings two;
    };

    // Applies a comma-separated list of KEY=VALUE pairs in order. Returns an error naming the
    // pair, key or value that is wrong (the pairs before it stay applied), or "" when all were.
    static std::string Apply(std::string_view list, Both& settings);
    static std::string ApplyOne(std::string_view key, std::string_view value, Both& settings);
    // Every key, in the order the documentation lists them.
    static std::vector<std::string> Keys();

    // The settings new network objects start with, and back to the defaults.
    static Both Launch();
    static void SetLaunch(const Both& settings);
    static void ResetLaunch() { SetLaunch(Both{}); }

    AdSandboxSettings() = delete;
};

}  // namespace br
