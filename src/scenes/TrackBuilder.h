#pragma once

#include <vector>

namespace br {

class GameObject;
struct TrackData;

// Turns level data into a track template: an inactive object tree "Level_NN" with the road,
// barriers, ground and scenery, the start markers, the finish, the waypoint containers,
// signals, traffic spawners, fail and booster zones, scripted cars and obstacles.
class TrackBuilder {
public:
    static GameObject* Build(const TrackData& track);
    // One template per track, in the same order.
    static std::vector<GameObject*> BuildAll(const std::vector<TrackData>& tracks);

    TrackBuilder() = delete;
};

}  // namespace br
