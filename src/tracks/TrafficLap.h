#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace br {

// Whether a traffic route can be driven lap after lap. At the end of its route a traffic car
// turns back to where it joined the route and drives it again, steering at most 12 degrees,
// so the route's last point must lead on to its first within the turns such a car makes.
class TrafficLap {
public:
    // The tightest turn a traffic car drives, in metres of radius: 12 degrees of steering on
    // a wheelbase of 2.9 m.
    static constexpr float TurnRadius = 14.0f;

    // What keeps the route, given in driving order, from closing into a lap; empty when it
    // closes. The car at the last point faces along the last leg.
    static std::string Problem(const std::vector<glm::vec3>& drivingOrder);
};

}  // namespace br
