#pragma once

#include <string>
#include <vector>

#include "EngineTest.h"

// A fresh engine with both sandbox networks at their default settings, stepped in frames of
// 0.01 s of real time. `heard` collects the events a test subscribes, each with the real time
// at which it arrived.
class SandboxAdsFixture : public EngineTest {
protected:
    SandboxAdsFixture() : EngineTest(0.01f) {}
    void SetUp() override;

    void StepSeconds(float seconds) { runner.StepSeconds(seconds); }
    // Real seconds since the engine started.
    static float Now();
    // Records `name` at the current real time.
    void Hear(const std::string& name);
    // The names heard so far, in order.
    std::vector<std::string> Names() const;
    // When `name` was first heard; negative when it was not.
    float HeardAt(const std::string& name) const;
    // Network calls recorded so far, as "1:LoadInterstitial" or "2:Show:default".
    static std::vector<std::string> Calls();

    struct Heard {
        std::string name;
        float at = 0.0f;
    };
    std::vector<Heard> heard;
};
