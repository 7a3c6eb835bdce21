#pragma once

#include <functional>

#include <nlohmann/json.hpp>

namespace br {

class HeadlessRunner;

// Plays the race the command line asked for (the autopilot drives, see AutoplaySystem) until
// the level is completed or failed or the time budget runs out, and reports the outcome as one
// JSON object.
class HeadlessPlay {
public:
    struct Outcome {
        bool completed = false;
        nlohmann::json report;
    };
    // Called after every frame, for whoever watches the race (tests, tools).
    using Watch = std::function<void()>;
    // `beforePayout` is called once the race is over or out of time, before the two frames
    // that let the result page pay out.
    static Outcome Run(HeadlessRunner& runner, float maxSeconds, const Watch& afterFrame = {},
                       const Watch& beforePayout = {});
    // The same, with the budget in frames (a replay runs as many as were recorded), and
    // `beforeFrame` called between frames, before each one runs.
    static Outcome RunFrames(HeadlessRunner& runner, int maxFrames, const Watch& afterFrame = {},
                             const Watch& beforePayout = {}, const Watch& beforeFrame = {});
};

}  // namespace br
