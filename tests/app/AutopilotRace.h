#pragma once

#include <string>
#include <vector>

// One headless race driven by the autopilot, played in this process the way
// `busrace --headless --autoplay --offline --seed S` plays it, with what the bus and the
// traffic went through along the way.
struct AutopilotRace {
    struct Options {
        int level = 1;
        unsigned seed = 1;
        // The multiplayer race on a track drawn from 1 to 5, instead of a single-player level.
        bool race = false;
        float maxSeconds = 400.0f;
    };

    // "completed", "failed", "lost" or "timeout", as the headless report has it.
    std::string result;
    std::string reason;
    float seconds = 0.0f;
    int drawnLevel = 0;
    // Everything the bus collided with: time, the other object and where the bus was.
    std::vector<std::string> collisions;
    // The longest stretch a traffic car stood still while the traffic drove, without a red signal,
    // a car stopped at one or a vehicle close ahead to wait for; and which car, where, when.
    float longestWedge = 0.0f;
    std::string wedge;

    bool completed() const { return result == "completed"; }
    // One line for a failure message.
    std::string Summary() const;

    static AutopilotRace Run(const Options& options);
};
