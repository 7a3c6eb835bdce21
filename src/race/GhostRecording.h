#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Math.h"

namespace br {

// Where the bus was at one moment: its position, its rotation and the front wheels' steer in
// degrees.
struct GhostPose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float steer = 0.0f;

    // The pose a fraction `t` of the way from `from` to `to`: position lerp, rotation slerp.
    static GhostPose Between(const GhostPose& from, const GhostPose& to, float t);
};

// A run of one level as poses taken at a fixed rate of game time, the first at the start.
struct GhostRecording {
    static constexpr float SampleRate = 20.0f;
    // An hour of samples: more is no run of this game, and a file claiming more is refused.
    static constexpr std::size_t MaxSamples = 20 * 60 * 60;

    int level = 0;
    // The garage slot of the bus that drove it.
    int bus = 0;
    float sampleRate = SampleRate;
    std::vector<GhostPose> samples;

    // The pose `seconds` into the run, between the two samples around it (position lerp,
    // rotation slerp); the first before the start and the last after the end. A recording
    // without samples gives the rest pose.
    GhostPose PoseAt(double seconds) const;
    // Seconds from the first sample to the last.
    double Duration() const;
};

}  // namespace br
