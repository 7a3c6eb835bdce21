#pragma once

#include <functional>
#include <string>
#include <vector>

namespace br {
class HeadlessRunner;
class InputSource;
}  // namespace br

// One headless race played in this process the way `busrace --headless --offline --seed S`
// plays it (the autopilot drives, unless told not to), with what the bus and the traffic went
// through along the way.
struct HeadlessRace {
    struct Options {
        int level = 1;
        unsigned seed = 1;
        // The multiplayer race on a track drawn from 1 to 5, instead of a single-player level.
        bool race = false;
        // Off: nobody drives but `input`, and the bus stands where it started.
        bool autopilot = true;
        // Keys and touches for the race; null for none.
        br::InputSource* input = nullptr;
        float maxSeconds = 400.0f;
        // Called after every frame while the race runs.
        std::function<void(br::HeadlessRunner&)> everyFrame;
    };

    // "completed", "failed", "lost" or "timeout", as the headless report has it.
    std::string result;
    std::string reason;
    float seconds = 0.0f;
    float health = 0.0f;
    int drawnLevel = 0;
    // Everything the bus collided with: time, the other object and where the bus was, and for a
    // vehicle how it moved.
    std::vector<std::string> collisions;
    // The longest stretch a traffic car stood still while the traffic drove, without a red
    // signal, a car stopped at one or a vehicle close ahead to wait for; and which car, where,
    // when.
    float longestWedge = 0.0f;
    std::string wedge;

    bool completed() const { return result == "completed"; }
    // One line for a failure message, and the collisions below it.
    std::string Summary() const;

    static HeadlessRace Run(const Options& options);
};
