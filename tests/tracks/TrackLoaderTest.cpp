/*
 * Checks the track loader from two sides: the shipped level files must load and suit the race
 * rules, and damaged input must be refused with a message that names the file and the place. The
 * shipped-track tests share one cached load and only read it. The damage tests start from level
 * 3's JSON, edit a fresh copy in memory and pass its text to LoadText. The last test works on a
 * folder of copied files under the temp dir instead, because LoadAll reads from disk, and its
 * stages build on each other in order.
 */
#include "tracks/TrackLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include "tracks/TrackNames.h"

namespace br {
namespace {

using Json = nlohmann::json;

// The function-local static loads the set on the first call and keeps it for the rest of the
// process, so the tests that use it pay for one load. A failed load is kept as well, which is why
// callers assert Ok() before touching the tracks.
const TrackSetLoadResult& ShippedTracks() {
    static const TrackSetLoadResult result = TrackLoader::LoadAll(TrackLoader::DefaultDirectory());
    return result;
}

// Adds up the straight segments of a polyline. Starting at index 1 makes an empty or single-point
// list give 0 without ever computing size() - 1 on an unsigned zero.
float Length(const std::vector<glm::vec3>& points) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

TEST(ShippedTracks, AllFifteenLoad) {
    const TrackSetLoadResult& result = ShippedTracks();
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.tracks.size(), 15u);
}

// What the race rules act on must be in every file, laid out the way those rules need it.
TEST(ShippedTracks, HoldWhatTheRaceRulesNeed) {
    const TrackSetLoadResult& result = ShippedTracks();
    ASSERT_TRUE(result.Ok()) << result.error;
    // Indexed by level - 1, so level 1 has 120 and levels 10 to 15 have 180. A changed limit in a
    // level file must be changed here too.
    const float timeLimits[15] = {120, 80,  80,  120, 110, 100, 110, 120,
                                  130, 180, 180, 180, 180, 180, 180};
    // Carries the road length of the track before, so the growth check further down relies on the
    // tracks being listed in level order.
    float previousLength = 0.0f;
    for (const TrackData& track : result.tracks) {
        SCOPED_TRACE(track.file);
        const int level = track.level;
        EXPECT_EQ(track.timeLimit, timeLimits[level - 1]);
        // The skies repeat in threes: levels 1, 2 and 3 use 0, 1 and 2, and level 4 is back at 0.
        EXPECT_EQ(track.sky, (level - 1) % 3);
        // The bus keeps its template's rotation, so every road starts facing +z.
        EXPECT_EQ(track.playerStart.heading, 0.0f);
        // Equal x at the first two points means that the road's first stretch runs along the z
        // axis, in line with the heading of 0.
        EXPECT_NEAR(track.road.points[1].x - track.road.points[0].x, 0.0f, 1e-3f);
        // Reads as an implication: levels 1 to 5 must have an opponent start, while later levels
        // may have one or not.
        EXPECT_EQ(track.aiStart.has_value() || level > 5, true);
        // Both routes are optional and are dereferenced from here on, so this has to be an ASSERT.
        // It ends the whole test, leaving the remaining tracks unchecked.
        ASSERT_TRUE(track.startRoute && track.endRoute);

        // A set keeps one copy of each name, so a name repeated within a container or between two
        // of them makes the set smaller than the sum of the point counts.
        std::set<std::string> names;
        for (const WaypointSet* set : {&track.trackLine, &*track.startRoute, &*track.endRoute}) {
            for (const TrackWaypoint& waypoint : set->points) names.insert(waypoint.name);
        }
        EXPECT_EQ(names.size(), track.trackLine.points.size() + track.startRoute->points.size() +
                                    track.endRoute->points.size())
            << "waypoint names must be unique across containers";

        // Each spawner stands on a waypoint of its route; an end-route car needs a reverse
        // index of at least 2 to drive at all.
        ASSERT_FALSE(track.spawners.empty());
        for (const TrafficSpawner& spawner : track.spawners) {
            const WaypointSet& route = spawner.endTraffic ? *track.endRoute : *track.startRoute;
            // A linear search for the route point closest to the spawner. Its index is used three
            // times below: for the distance, for the reverse index and to leave out the car's own
            // trigger.
            size_t nearest = 0;
            for (size_t i = 0; i < route.points.size(); ++i) {
                if (glm::distance(route.points[i].position, spawner.pose.position) <
                    glm::distance(route.points[nearest].position, spawner.pose.position))
                    nearest = i;
            }
            EXPECT_LT(glm::distance(route.points[nearest].position, spawner.pose.position), 0.05f);
            if (spawner.endTraffic) {
                // Counts the points from the far end of the route: with 10 points, index 7 gives 2
                // and passes, while index 8 gives 1 and fails.
                EXPECT_GE(route.points.size() - 1 - nearest, 2u);
            }
            // The car records the first waypoint trigger it touches as its start waypoint, so
            // no other trigger may reach the car's body (1.9 across, 4.6 along): a trigger
            // reaches at most its half diagonal beyond its centre, whichever way it turns.
            const float heading = glm::radians(spawner.pose.heading);
            // The car's axes on the ground. Heading 0 gives forward +z and right +x; heading 90
            // gives forward +x and right -z.
            const glm::vec3 forward(std::sin(heading), 0.0f, std::cos(heading));
            const glm::vec3 right(std::cos(heading), 0.0f, -std::sin(heading));
            for (const WaypointSet* set :
                 {&track.trackLine, &*track.startRoute, &*track.endRoute}) {
                // Half the diagonal of the trigger's footprint: a 6 by 8 trigger reaches 5 from
                // its centre.
                const float reach = 0.5f * std::hypot(set->triggerSize.x, set->triggerSize.z);
                for (size_t i = 0; i < set->points.size(); ++i) {
                    // The car is meant to touch the trigger it stands on. Comparing addresses
                    // works because route refers to the same object that the set list points to.
                    if (set == &route && i == nearest) continue;
                    const glm::vec3 offset = set->points[i].position - spawner.pose.position;
                    // Splits the offset into parts along and across the car and compares them with
                    // half the body, 2.3 and 0.95, grown by the reach. With a reach of 1, a
                    // waypoint straight ahead touches at 3.2 but not at 3.4. Near the corners this
                    // box is larger than the true reach, so the test errs towards reporting a
                    // touch.
                    const bool touches = std::fabs(glm::dot(offset, forward)) < 2.3f + reach &&
                                         std::fabs(glm::dot(offset, right)) < 0.95f + reach;
                    EXPECT_FALSE(touches) << set->points[i].name << " lies under the spawner on "
                                          << route.points[nearest].name;
                }
            }
        }

        // Route waypoints lie under the traffic's look-ahead rays (1.2 above the road), which
        // then see only vehicles, signals and solid things.
        EXPECT_LT(track.startRoute->triggerSize.y, 1.0f);
        EXPECT_LT(track.endRoute->triggerSize.y, 1.0f);

        // A car starts its next lap by heading straight for the waypoint it started from: from
        // its route's end that line keeps to the road.
        for (const TrafficSpawner& spawner : track.spawners) {
            const WaypointSet& route = spawner.endTraffic ? *track.endRoute : *track.startRoute;
            const auto& points = route.points;
            // The last point of a lap and the one driven before it. The end route is driven from
            // high index to low. With 10 points a start-route lap goes from 7 to 8 and then back
            // to its spawner, and an end-route lap from 2 to 1. The picks need a route of at least
            // three points.
            const glm::vec3 end =
                spawner.endTraffic ? points[1].position : points[points.size() - 2].position;
            const glm::vec3 before =
                spawner.endTraffic ? points[2].position : points[points.size() - 3].position;
            const glm::vec3 chord = spawner.pose.position - end;
            // The dot product of two unit vectors is the cosine of the angle between them, so a
            // value above cos(10°), about 0.985, means a turn of less than 10 degrees.
            EXPECT_GT(glm::dot(glm::normalize(end - before), glm::normalize(chord)),
                      std::cos(glm::radians(10.0f)))
                << "the lap turns sharply towards " << spawner.pose.position.z;
            // Samples the straight way home at steps of a twentieth of its length, so the samples
            // lie further apart on a longer chord.
            for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
                const glm::vec3 p = end + chord * t;
                float nearest = 1e9f;
                const auto& road = track.road.points;
                for (size_t i = 0; i + 1 < road.size(); ++i) {
                    const glm::vec3 d = road[i + 1] - road[i];
                    // Gives the place of the closest point on this road segment, from 0 at its
                    // start to 1 at its end. The clamp keeps it on the segment: for a road from z
                    // 0 to z 10 and a point at x 3, z 12, the raw 1.2 becomes 1 and the distance
                    // is about 3.6, not 3. The division is sound because the loader refuses a road
                    // point that repeats the one before it.
                    const float u =
                        std::clamp(glm::dot(p - road[i], d) / glm::dot(d, d), 0.0f, 1.0f);
                    nearest = std::min(nearest, glm::distance(p, road[i] + d * u));
                }
                // Leaves a margin of 1 inside the kerb: on a road 12 wide the line may stray less
                // than 5 from the centre line.
                EXPECT_LT(nearest, track.road.width * 0.5f - 1.0f)
                    << "the lap leaves the road on the way to " << spawner.pose.position.x << ", "
                    << spawner.pose.position.z;
            }
        }

        // Walls close both ends of the road: across it beyond the finish, and round the
        // traffic's turning bulb behind the start, from one barrier's end to the other's.
        const float kerb = track.road.width * 0.5f;
        bool farEnd = false;
        bool start = false;
        for (const TrackWall& wall : track.walls) {
            const glm::vec3 a = wall.points.front(), b = wall.points.back();
            // A wall closes the road when both its ends sit at the kerb, half a road width from
            // the road's last point, give or take 0.5. For a road 12 wide that is between 5.5 and
            // 6.5.
            if (std::fabs(glm::distance(a, track.road.points.back()) - kerb) < 0.5f &&
                std::fabs(glm::distance(b, track.road.points.back()) - kerb) < 0.5f) {
                farEnd = true;
            }
            // The same test at the road's first point, but with more than two wall points, since a
            // straight two-point wall would cut across the bulb instead of going round it.
            if (std::fabs(glm::distance(a, track.road.points.front()) - kerb) < 0.5f &&
                std::fabs(glm::distance(b, track.road.points.front()) - kerb) < 0.5f &&
                wall.points.size() > 2) {
                start = true;
            }
        }
        EXPECT_TRUE(farEnd);
        EXPECT_TRUE(start);

        // No traffic route runs into the finish, where an "AI" car would halt all traffic.
        for (const WaypointSet* set : {&*track.startRoute, &*track.endRoute}) {
            for (const TrackWaypoint& waypoint : set->points)
                EXPECT_GT(glm::distance(waypoint.position, track.finish.position), 40.0f);
        }
        // The driving line, unlike the traffic routes, has to lead up to the finish.
        EXPECT_LT(glm::distance(track.trackLine.points.back().position, track.finish.position),
                  15.0f);

        const float length = Length(track.road.points);
        EXPECT_GT(length, previousLength) << "levels grow longer";
        previousLength = length;
        // Average speed the autopilot needs to finish within 75 % of the limit.
        EXPECT_LT(length / (0.75f * track.timeLimit), 12.5f);
    }
}

// Sums each kind over the whole set, so a single track may lack signals or boosters as long as
// another has them. It guards against a rule that no shipped level would exercise.
TEST(ShippedTracks, EveryRuleHasSomethingToActOn) {
    const TrackSetLoadResult& result = ShippedTracks();
    ASSERT_TRUE(result.Ok()) << result.error;
    size_t signals = 0, fails = 0, boosters = 0, scripted = 0, obstacles = 0, endSpawners = 0;
    for (const TrackData& track : result.tracks) {
        signals += track.signals.size();
        fails += track.failZones.size();
        boosters += track.boosters.size();
        scripted += track.scriptedCars.size();
        obstacles += track.obstacles.size();
        // The flag counts as 0 or 1, so this adds up the spawners of oncoming traffic.
        for (const TrafficSpawner& spawner : track.spawners) endSpawners += spawner.endTraffic;
    }
    EXPECT_GT(signals, 0u);
    EXPECT_GT(fails, 0u);
    EXPECT_GT(boosters, 0u);
    EXPECT_GT(scripted, 0u);
    EXPECT_GT(obstacles, 0u);
    EXPECT_GT(endSpawners, 0u);
    // The help level stays simple.
    EXPECT_TRUE(result.tracks[0].signals.empty());
    EXPECT_TRUE(result.tracks[0].failZones.empty());
}

// The cycle lasts red plus green, 14 seconds here, and the offset is added to the time before
// wrapping. Two checks fall exactly on a change: phase 6 already counts as green, and time 12
// gives phase 14, which wraps to 0 and is red again.
TEST(TrackSignal, CyclesRedThenGreen) {
    TrackSignal signal;
    signal.redSeconds = 6.0f;
    signal.greenSeconds = 8.0f;
    signal.offsetSeconds = 2.0f;
    EXPECT_TRUE(signal.RedAt(0.0f));    // phase 2
    EXPECT_FALSE(signal.RedAt(4.0f));   // phase 6: green
    EXPECT_FALSE(signal.RedAt(11.9f));  // phase 13.9
    EXPECT_TRUE(signal.RedAt(12.0f));   // phase 0 of the next cycle
}

// Gives the damage tests a known good document and a way to get the error for an edited one. Each
// edit starts from level 3's file, so the rows below may rely on what that level contains, such as
// a second signal or a barrier gap.
class BrokenTrack : public ::testing::Test {
protected:
    // LoadText receives this only as the name of the text. It returns as the track's file and at
    // the front of error messages, whatever folder the level was really read from.
    static constexpr const char* Label = "data/levels/03.json";

    // Parses the file anew on each call, so one test's edits cannot reach the next. A file that
    // cannot be opened makes the parser throw, which fails the test.
    static Json Valid() {
        std::ifstream in(TrackLoader::LevelFile(TrackLoader::DefaultDirectory(), 3));
        return Json::parse(in);
    }
    // Uses EXPECT because GoogleTest's ASSERT macros return without a value and so cannot be used
    // in a function that returns a string.
    static std::string ErrorOf(const Json& json) {
        const TrackLoadResult result = TrackLoader::LoadText(json.dump(), Label);
        EXPECT_FALSE(result.Ok());
        return result.error;
    }
};

// The baseline for the damage tests: if the unedited document were refused, an error after an edit
// would prove nothing about that edit.
TEST_F(BrokenTrack, ValidFileLoads) {
    const TrackLoadResult result = TrackLoader::LoadText(Valid().dump(), Label);
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.track->file, Label);
    EXPECT_EQ(result.track->trackLine.name, TrackNames::TrackLine);
    // Waypoint names count from zero in three digits, so the third point is START_002.
    EXPECT_EQ(result.track->startRoute->points[2].name, "START_002");
}

// One row of the damage table. The std::function lets lambdas of different types share one array,
// and the reference lets a row alter the document in place or, as one does, replace it entirely.
struct Mutation {
    const char* what;
    std::function<void(Json&)> apply;
    const char* expected;  // what the message must contain after the file name
};

// Each row has to make the loader report the fault it names, so an edit should break one rule and
// leave the rest of the document valid. The same field can meet two checks: a barrier gap ending
// at 99999 is past the road's end, while 1e39 already fails the plain range check.
TEST_F(BrokenTrack, NamesFileAndField) {
    const Mutation mutations[] = {
        {"heading as text", [](Json& j) { j["signals"][1]["heading"] = "north"; },
         "signals[1].heading: expected a number"},
        {"heading of 360", [](Json& j) { j["spawners"][0]["heading"] = 360; },
         "spawners[0].heading: must be in [0, 360)"},
        {"negative heading", [](Json& j) { j["markers"]["Player_posi"]["heading"] = -1; },
         "markers.Player_posi.heading: must be in [0, 360)"},
        {"one road point",
         [](Json& j) {
             j["road"]["points"] = Json::array({{0, 0, 0}});
         },
         "road.points: needs at least 2 points"},
        {"repeated road point", [](Json& j) { j["road"]["points"][1] = j["road"]["points"][0]; },
         "road.points[1]: repeats the point before it"},
        {"road point off the ground",
         [](Json& j) {
             // 5000 is within the general limit of 10000 from the origin, so it is the ground
             // check that refuses it. The row with -2e4 further down covers the general limit.
             j["road"]["points"][2] = {5000, 0, 0};
         },
         "road.points[2]: lies outside the ground"},
        {"point of two numbers",
         [](Json& j) {
             j["signals"][0]["polePosition"] = {1, 2};
         },
         "signals[0].polePosition: expected an array of 3 numbers"},
        {"odd lane count", [](Json& j) { j["road"]["lanes"] = 3; }, "road.lanes: must be even"},
        {"fractional lanes", [](Json& j) { j["road"]["lanes"] = 2.5; },
         "road.lanes: expected a whole number"},
        {"zero-height finish", [](Json& j) { j["finish"]["size"][1] = 0; },
         "finish.size[1]: must be positive"},
        {"negative ground", [](Json& j) { j["ground"]["size"][0] = -5; },
         "ground.size[0]: must be positive"},
        {"empty route",
         [](Json& j) { j["waypoints"]["AI_START_WAYPOINT"]["points"] = Json::array(); },
         "waypoints.AI_START_WAYPOINT.points: needs at least 2 points"},
        {"no driving line", [](Json& j) { j["waypoints"].erase("Waypoints_TRACK"); },
         "waypoints.Waypoints_TRACK: missing"},
        {"unknown container", [](Json& j) { j["waypoints"]["AI_MID_WAYPOINT"] = Json::object(); },
         "waypoints.AI_MID_WAYPOINT: unknown field"},
        {"no start marker", [](Json& j) { j["markers"].erase("Player_posi"); },
         "markers.Player_posi: missing"},
        {"race level without opponent marker", [](Json& j) { j["markers"].erase("AI_Posi_1"); },
         "markers.AI_Posi_1: missing"},
        {"end spawner without end route", [](Json& j) { j["waypoints"].erase("AI_END_WAYPOINT"); },
         ".endTraffic: needs the \"AI_END_WAYPOINT\" waypoints"},
        {"unknown scenery kind", [](Json& j) { j["scenery"][0]["kind"] = "castle"; },
         "scenery[0].kind: must be box, tree, building or water"},
        {"colour out of range",
         [](Json& j) {
             // Only the middle value is out of range, which shows that the message gives the index
             // of the bad component.
             j["scenery"][0]["color"] = {0.5, 2.0, 0.5};
         },
         "scenery[0].color[1]: must be from 0 to 1"},
        {"scripted car model", [](Json& j) { j["scriptedCars"][0]["model"] = 5; },
         "scriptedCars[0].model: must be from 0 to 4"},
        {"gap past the road end", [](Json& j) { j["road"]["barrierGaps"][0]["to"] = 99999; },
         "road.barrierGaps[0].to: lies beyond the road's end"},
        {"red phase of zero", [](Json& j) { j["signals"][0]["redSeconds"] = 0; },
         "signals[0].redSeconds: must be positive"},
        {"endTraffic as number", [](Json& j) { j["spawners"][0]["endTraffic"] = 1; },
         "spawners[0].endTraffic: expected true or false"},
        {"level out of range", [](Json& j) { j["level"] = 16; }, "level: must be from 1 to 15"},
        {"future format", [](Json& j) { j["format"] = 2; }, "format: must be from 1 to 1"},
        {"empty name", [](Json& j) { j["name"] = ""; }, "name: must not be empty"},
        {"misspelt field", [](Json& j) { j["timelimit"] = 80; }, "timelimit: unknown field"},
        {"fail zones not a list", [](Json& j) { j["failZones"] = Json::object(); },
         "failZones: expected an array"},
        {"not an object", [](Json& j) { j = Json::array(); }, "expected an object"},
        {"forward route that ends open",
         [](Json& j) {
             // The route runs straight towards +z and stops at z 55, while its first point lies 40
             // behind it. Closing the lap would need a full turn back.
             j["waypoints"]["AI_START_WAYPOINT"]["points"] = {{6, 0, 15}, {6, 0, 35}, {6, 0, 55}};
         },
         "waypoints.AI_START_WAYPOINT.points: the last point faces away from the first"},
        {"oncoming route that ends open, driven in reverse",
         [](Json& j) {
             // Driven from z 55 down to z 15, this route ends heading towards -z with its starting
             // point behind it. The row shows that the check follows the driving direction and not
             // the order in the file.
             j["waypoints"]["AI_END_WAYPOINT"]["points"] = {{-6, 0, 15}, {-6, 0, 35}, {-6, 0, 55}};
         },
         "waypoints.AI_END_WAYPOINT.points: the last point faces away from the first"},
        {"lap closing tighter than traffic turns",
         [](Json& j) {
             // The route arrives at (4, 10) heading towards -x, and its first point lies 4 ahead
             // and 10 to the side. An arc that leaves along that heading and meets the first point
             // has a radius of the squared distance over twice the sideways offset: 116 / 20 =
             // 5.8. The first point is ahead this time, so it is the radius that is refused.
             j["waypoints"]["AI_START_WAYPOINT"]["points"] = {
                 {0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {4, 0, 10}};
         },
         "waypoints.AI_START_WAYPOINT.points: the last point leads to the first only by a turn "
         "of radius 5.8"},
        {"paving without width", [](Json& j) { j["paving"][0]["width"] = 0; },
         "paving[0].width: must be positive"},
        {"wall repeating a point",
         [](Json& j) { j["walls"][0]["points"][1] = j["walls"][0]["points"][0]; },
         "walls[0].points[1]: repeats the point before it"},
        {"misspelt wall field", [](Json& j) { j["walls"][1]["thickness"] = 1; },
         "walls[1].thickness: unknown field"},
        // Numbers a double holds but a float does not, and values far outside the world.
        {"road width beyond a float", [](Json& j) { j["road"]["width"] = 1e39; },
         "road.width: must be at most 10000, is 1e+39"},
        {"start far out", [](Json& j) { j["markers"]["Player_posi"]["position"][0] = 1e30; },
         "markers.Player_posi.position[0]: must lie within 10000 of the origin, is 1e+30"},
        {"road point far out", [](Json& j) { j["road"]["points"][1][2] = -2e4; },
         "road.points[1][2]: must lie within 10000 of the origin"},
        {"finish longer than a float", [](Json& j) { j["finish"]["size"][2] = 1e39; },
         "finish.size[2]: must be at most 10000"},
        {"ground beyond the world", [](Json& j) { j["ground"]["size"][1] = 1e39; },
         "ground.size[1]: must be at most 20000"},
        {"red phase of a year", [](Json& j) { j["signals"][0]["redSeconds"] = 3.2e7; },
         "signals[0].redSeconds: must be at most 3600"},
        {"time limit beyond a float", [](Json& j) { j["timeLimit"] = 1e39; },
         "timeLimit: must be at most 3600"},
        {"scripted car speed", [](Json& j) { j["scriptedCars"][0]["speed"] = 1e39; },
         "scriptedCars[0].speed: must be at most 1000"},
        {"gap end beyond a float", [](Json& j) { j["road"]["barrierGaps"][0]["to"] = 1e39; },
         "road.barrierGaps[0].to: must be from 0 to 1000000"},
        {"pole far out", [](Json& j) { j["signals"][0]["polePosition"][1] = 1e39; },
         "signals[0].polePosition[1]: must lie within 10000 of the origin"},
        {"trigger size",
         [](Json& j) { j["waypoints"]["Waypoints_TRACK"]["triggerSize"][0] = 1e39; },
         "waypoints.Waypoints_TRACK.triggerSize[0]: must be at most 10000"},
    };
    // Each row edits its own fresh copy, so the rows do not depend on their order, and the trace
    // names the row that failed.
    for (const Mutation& mutation : mutations) {
        SCOPED_TRACE(mutation.what);
        Json json = Valid();
        mutation.apply(json);
        const std::string error = ErrorOf(json);
        // rfind with position 0 can match only at the very start, so this tests for a prefix. The
        // next check searches the whole message, which lets a row leave out a part that depends on
        // the level, such as the spawner's index before .endTraffic.
        EXPECT_EQ(error.rfind(std::string(Label) + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(mutation.expected), std::string::npos) << error;
    }
}

TEST_F(BrokenTrack, SyntaxErrorGivesLine) {
    // The value of "level" is missing on the third line. Counting columns from 1, the comma found
    // in its place is at column 12: two spaces, seven characters of quoted key, a colon and a
    // space come before it.
    const std::string text = "{\n  \"format\": 1,\n  \"level\": ,\n  \"name\": \"x\"\n}\n";
    const TrackLoadResult result = TrackLoader::LoadText(text, Label);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.error.rfind("data/levels/03.json: line 3, column 12: invalid JSON", 0), 0u)
        << result.error;
}

// A number beyond a double's range is a syntax-level fault of the file, reported with its place.
TEST_F(BrokenTrack, NumberBeyondADoubleGivesLineAndColumn) {
    // 1e309 is above the largest double, about 1.8e308, so parsing itself fails. The 1e39 used in
    // the table fits a double and gets as far as the field checks, which is why those messages
    // name a field and this one a line.
    const std::string text = "{\n  \"format\": 1,\n  \"timeLimit\": 1e309\n}\n";
    const TrackLoadResult result = TrackLoader::LoadText(text, Label);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.error.rfind("data/levels/03.json: line 3, column ", 0), 0u) << result.error;
    EXPECT_NE(result.error.find("number overflow parsing '1e309'"), std::string::npos)
        << result.error;
}

// Damages a copied set one file at a time and expects LoadAll to name that file. Each stage starts
// from the folder the stage before left behind, so their order matters.
TEST_F(BrokenTrack, LoadAllNamesTheBadFile) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "busrace_tracks";
    // Clears what an interrupted run may have left, because copy_file without the overwrite option
    // fails when the target exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (int level = 1; level <= TrackLoader::LevelCount; ++level) {
        std::filesystem::copy_file(TrackLoader::LevelFile(TrackLoader::DefaultDirectory(), level),
                                   TrackLoader::LevelFile(dir, level));
    }
    // The untouched copy has to load first, so that later errors come from the damage and not from
    // the copying.
    ASSERT_TRUE(TrackLoader::LoadAll(dir).Ok());

    // 04.json holding level 5's track.
    std::filesystem::copy_file(TrackLoader::LevelFile(dir, 5), TrackLoader::LevelFile(dir, 4),
                               std::filesystem::copy_options::overwrite_existing);
    TrackSetLoadResult result = TrackLoader::LoadAll(dir);
    // One bad file empties the whole set: the caller gets either a full list of tracks or none.
    EXPECT_TRUE(result.tracks.empty());
    EXPECT_NE(result.error.find("04.json: level: is 5"), std::string::npos) << result.error;

    std::filesystem::remove(TrackLoader::LevelFile(dir, 4));
    result = TrackLoader::LoadAll(dir);
    EXPECT_NE(result.error.find("04.json: cannot be opened"), std::string::npos) << result.error;

    // A folder with a level file's name needs its own message, since on POSIX systems a folder can
    // be opened for reading and fails only when it is read.
    std::filesystem::create_directory(TrackLoader::LevelFile(dir, 4));
    result = TrackLoader::LoadAll(dir);
    EXPECT_NE(result.error.find("04.json: is a folder, not a level file"), std::string::npos)
        << result.error;
    // Frees the name again, so that the intact level 4 can be copied back below.
    std::filesystem::remove(TrackLoader::LevelFile(dir, 4));

    // One file with a number no double holds fails the set with a message, never an abort.
    {
        std::ifstream in(TrackLoader::LevelFile(dir, 5));
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        const size_t at = content.find("\"timeLimit\": ");
        ASSERT_NE(at, std::string::npos);
        // The searched text is 13 characters long, so the insertion lands right before the old
        // value. A limit of 110 becomes "timeLimit": 1e309, "x": 110, which is still well-formed
        // JSON, leaving the number as the one thing the parser can object to.
        content.insert(at + 13, "1e309, \"x\": ");
        // Puts a good level 4 back, so that level 5 is the only bad file and the error must name
        // it.
        std::filesystem::copy_file(TrackLoader::LevelFile(TrackLoader::DefaultDirectory(), 4),
                                   TrackLoader::LevelFile(dir, 4));
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadAll reads it.
        std::ofstream(TrackLoader::LevelFile(dir, 5)) << content;
    }
    result = TrackLoader::LoadAll(dir);
    EXPECT_TRUE(result.tracks.empty());
    EXPECT_NE(result.error.find("05.json: line "), std::string::npos) << result.error;
    // A failed ASSERT above returns before this line, and the removal at the start of the next run
    // then clears the folder.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace br
