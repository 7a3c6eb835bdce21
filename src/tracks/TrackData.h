#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace br {

// Units are metres; y is up; a heading is a yaw in degrees in [0, 360): 0 faces +z, 90 faces +x.
// A lateral "right" of heading h is the direction (cos h, 0, -sin h), i.e. Transform::right().

// A box-shaped zone or object. `position` is the centre of its base; `size` is across (x),
// up (y) and along (z) in its own frame; `heading` turns it about y.
struct TrackBox {
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    float heading = 0.0f;
};

// A marker: a point and a facing.
struct TrackPose {
    glm::vec3 position{0.0f};
    float heading = 0.0f;
};

enum class RoadSide { Left, Right };

// A stretch without side barrier, as arc length along the centreline from its first point.
struct BarrierGap {
    RoadSide side = RoadSide::Left;
    float from = 0.0f;
    float to = 0.0f;
};

// A two-way road along a centreline; forward lanes lie right of it, oncoming lanes left.
struct TrackRoad {
    std::vector<glm::vec3> points;
    float width = 0.0f;          // kerb to kerb
    int lanes = 2;               // both directions together, always even
    float barrierHeight = 1.0f;  // side barriers run along both edges except in the gaps
    std::vector<BarrierGap> barrierGaps;
};

// A flat rectangle on y = center.y.
struct TrackGround {
    glm::vec3 center{0.0f};
    glm::vec2 size{0.0f};  // along x, along z
};

enum class SceneryKind { Box, Tree, Building, Water };

struct SceneryItem {
    SceneryKind kind = SceneryKind::Box;
    TrackBox box;
    glm::vec3 color{0.5f};  // linear RGB 0..1; the file's or the kind's default
};

// One waypoint object: a trigger tagged "Waypoint" centred `triggerSize.y / 2` above position.
struct TrackWaypoint {
    std::string name;  // unique across every container of the track
    glm::vec3 position{0.0f};
};

// A waypoint container; children in this order.
struct WaypointSet {
    std::string name;  // "Waypoints_TRACK", "AI_START_WAYPOINT" or "AI_END_WAYPOINT"
    glm::vec3 triggerSize{1.0f};
    std::vector<TrackWaypoint> points;
};

// A traffic signal: a trigger across the lanes it controls, facing the traffic it stops,
// tagged "Redsignal" or "Greensignal" by its cycle, plus a lamp on a pole beside the road.
struct TrackSignal {
    TrackBox box;
    glm::vec3 polePosition{0.0f};
    float redSeconds = 1.0f;
    float greenSeconds = 1.0f;
    float offsetSeconds = 0.0f;  // phase at level start; each cycle is red first, then green

    // True while the signal shows red, `seconds` of game time after the level started.
    bool RedAt(float seconds) const {
        const float phase = std::fmod(seconds + offsetSeconds, redSeconds + greenSeconds);
        return phase < redSeconds;
    }
};

// A `SpawnAiTraffic` marker; its car takes this position and heading.
struct TrafficSpawner {
    TrackPose pose;
    bool endTraffic = false;  // the car drives "AI_END_WAYPOINT" in reverse
};

// A zone tagged "AI_CAR_TRIGGER" and the car it sets off along `path` with a `PathMover`.
struct ScriptedCar {
    TrackBox trigger;
    int model = 0;                // which of the five traffic car looks, 0..4
    float speed = 1.0f;           // units per second along the path
    std::vector<glm::vec3> path;  // the car waits at path[0], facing path[1]
};

// Asphalt without markings along a polyline, flat on the ground (it has no collider; the ground
// carries what drives on it): where the traffic's loops leave the road.
struct PavedStrip {
    std::vector<glm::vec3> points;
    float width = 1.0f;
};

// A solid wall standing on a polyline, as thick as the side barriers.
struct TrackWall {
    std::vector<glm::vec3> points;
    float height = 1.0f;
};

struct TrackData {
    std::string file;  // where it was loaded from, for messages
    int level = 0;     // 1..15
    std::string name;
    float timeLimit = 0.0f;  // seconds
    int sky = 0;             // 0 day, 1 dusk, 2 night
    TrackGround ground;
    TrackRoad road;
    TrackPose playerStart;                  // "Player_posi"
    std::optional<TrackPose> aiStart;       // "AI_Posi_1"; always present on levels 1..5
    TrackBox finish;                        // trigger tagged "Finish"
    WaypointSet trackLine;                  // "Waypoints_TRACK"
    std::optional<WaypointSet> startRoute;  // "AI_START_WAYPOINT"
    std::optional<WaypointSet> endRoute;    // "AI_END_WAYPOINT"
    std::vector<TrackSignal> signals;
    std::vector<TrafficSpawner> spawners;
    std::vector<TrackBox> failZones;  // triggers tagged "FailCube"
    std::vector<TrackBox> boosters;   // triggers tagged "Booster"
    std::vector<TrackBox> obstacles;  // solid objects tagged "Obstacle"
    std::vector<ScriptedCar> scriptedCars;
    std::vector<SceneryItem> scenery;
    std::vector<PavedStrip> paving;
    std::vector<TrackWall> walls;
};

}  // namespace br
