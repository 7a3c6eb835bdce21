#pragma once

#include <vector>

#include "tracks/TrackData.h"

namespace br {

class GameObject;

// Turns level data into a track template: an inactive object tree "Level_NN" with the road,
// barriers, ground and scenery, the start markers, the finish, the waypoint containers,
// signals, traffic spawners, fail and booster zones, scripted cars and obstacles.
class TrackBuilder {
public:
    static GameObject* Build(const TrackData& track);
    // The same template, its contents built the first time it is copied (or filled): a race
    // plays one track of fifteen, and building a track is the bulk of loading the race.
    static GameObject* BuildOnFirstUse(TrackData track);
    // One template per track, in the same order, each built on first use.
    static std::vector<GameObject*> BuildAll(std::vector<TrackData> tracks);

    TrackBuilder() = delete;
};

}  // namespace br
