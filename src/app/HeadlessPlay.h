#pragma once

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
    static Outcome Run(HeadlessRunner& runner, float maxSeconds);
};

}  // namespace br
