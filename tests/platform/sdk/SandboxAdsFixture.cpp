/*
 * Keeps a time-stamped log of the events a test reports and turns recorded network calls into
 * short strings that tests can compare. Hear appends to `heard` and stamps each entry through Now,
 * while Names and HeardAt read the log back in arrival order.
 */
#include "SandboxAdsFixture.h"

#include "platform/core/Time.h"
#include "platform/sdk/AdNetworkCalls.h"
#include "platform/sdk/AdSandboxSettings.h"

using namespace br;

void SandboxAdsFixture::SetUp() {
    EngineTest::SetUp();
    // What a run starts the networks with.
    AdSandboxSettings::ResetLaunch();
}

float SandboxAdsFixture::Now() {
    return Time::unscaledTime();
}

void SandboxAdsFixture::Hear(const std::string& name) {
    heard.push_back({name, Now()});
}

std::vector<std::string> SandboxAdsFixture::Names() const {
    std::vector<std::string> names;
    for (const Heard& h : heard) names.push_back(h.name);
    return names;
}

float SandboxAdsFixture::HeardAt(const std::string& name) const {
    // The scan stops at the first match, so a repeated name reports its earliest arrival.
    for (const Heard& h : heard) {
        if (h.name == name) return h.at;
    }
    return -1.0f;
}

std::vector<std::string> SandboxAdsFixture::Calls() {
    std::vector<std::string> calls;
    for (const auto& call : AdNetworkCalls::All()) {
        std::string text = std::to_string(call.network) + ":" + call.op;
        if (!call.placement.empty()) text += ":" + call.placement;
        calls.push_back(std::move(text));
    }
    return calls;
}
