/*
 * Turns a time in a run into a pose by scaling it to a fractional sample index and blending the
 * samples on either side.
 */
#include "race/GhostRecording.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace br {

GhostPose GhostPose::Between(const GhostPose& from, const GhostPose& to, float t) {
    GhostPose pose;
    pose.position = glm::mix(from.position, to.position, t);
    pose.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, t));
    pose.steer = from.steer + (to.steer - from.steer) * t;
    return pose;
}

GhostPose GhostRecording::PoseAt(double seconds) const {
    if (samples.empty()) return GhostPose{};
    const double position = seconds * static_cast<double>(sampleRate);
    // Negated so NaN also takes the first pose and never reaches the cast. At 20 samples a second,
    // 0.125 s is position 2.5: index 2, t 0.5.
    if (!(position > 0.0)) return samples.front();
    const auto index = static_cast<std::size_t>(std::floor(position));
    if (index + 1 >= samples.size()) return samples.back();

    const auto t = static_cast<float>(position - static_cast<double>(index));
    return GhostPose::Between(samples[index], samples[index + 1], t);
}

double GhostRecording::Duration() const {
    // 41 samples at 20 a second span 40 intervals, 2 seconds.
    if (samples.size() < 2 || !(sampleRate > 0.0f)) return 0.0;
    return static_cast<double>(samples.size() - 1) / static_cast<double>(sampleRate);
}

}  // namespace br
