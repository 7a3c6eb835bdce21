/*
 * Decides whether a route closes into a lap by fitting one circular arc from its last point,
 * tangent to the last leg, through its first point, and comparing the arc's radius with
 * TurnRadius. Heights are ignored.
 */
#include "tracks/TrafficLap.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace br {
namespace {

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

std::string TrafficLap::Problem(const std::vector<glm::vec3>& drivingOrder) {
    const std::size_t n = drivingOrder.size();
    if (n < 3) return fmt::format("{} points make no lap", n);
    const glm::vec3 last = drivingOrder[n - 1];
    const glm::vec3 leg = Flat(last - drivingOrder[n - 2]);
    const glm::vec3 chord = Flat(drivingOrder[0] - last);
    const float distance = glm::length(chord);
    // A leg or chord of almost no length has no direction to normalize, so such a route counts as
    // closing.
    if (distance < 1e-3f || glm::length(leg) < 1e-3f) return {};
    const float cosine = glm::dot(glm::normalize(leg), chord / distance);
    if (cosine <= 0.0f) {
        return "the last point faces away from the first, so a car at the end of the route "
               "cannot turn back to its start";
    }
    // The circle that leaves the last point along the last leg and passes the first point.
    const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
    if (sine < 1e-4f) return {};
    // A chord spans 2 * radius * sine of its angle to the tangent: 20 m at 60 degrees gives 11.5
    // and is refused, at 30 degrees it gives 20 and passes.
    const float radius = distance / (2.0f * sine);
    if (radius < TurnRadius) {
        return fmt::format(
            "the last point leads to the first only by a turn of radius {:.1f}; traffic turns "
            "no tighter than {:.0f}",
            radius, TurnRadius);
    }
    return {};
}

}  // namespace br
