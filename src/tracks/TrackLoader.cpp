/*
 * Turns the JSON text of a level into a checked TrackData, or into one error line that names the
 * file, the place and the complaint. LoadAll goes through the numbered level files in order;
 * LoadFile fetches the text and LoadText parses it and hands the tree to ReadTrack. The readers
 * walk that tree with Node, a value paired with its path, and throw a FieldError at the first
 * value that breaks a rule; LoadText catches it and writes the message. Order matters in
 * ReadTrack: the ground comes before the road that must lie on it, and the end route before the
 * spawners that may need it.
 */
#include "tracks/TrackLoader.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "content/DataRoot.h"

#include "platform/core/Log.h"
#include "tracks/TrackNames.h"
#include "tracks/TrafficLap.h"

namespace br {
namespace {

using Json = nlohmann::json;

// Serves as both the lowest and the highest accepted format number, so raising it makes files with
// the old number fail.
constexpr int FormatVersion = 1;
constexpr int RaceLevels = 5;  // the multiplayer race draws its track from levels 1..5
constexpr int TrafficCarModels = 5;
// A gap on a road 100 m long may end at 100.5 but not at 100.6.
constexpr float GapTolerance = 0.5f;  // file coordinates are rounded to centimetres
// Sane bounds for what a track may hold: positions within 10 km of the origin, sizes above zero
// and below these, so that no value reaches physics or drawing as an infinity or as a number
// too large for a float to place precisely.
constexpr double MaxCoordinate = 10000.0;
constexpr double MaxSize = 10000.0;
constexpr double MaxLength = 1000000.0;  // arc lengths along a road
constexpr double MaxSeconds = 3600.0;
constexpr double MaxSpeed = 1000.0;

// Thrown inside the reader; carries the JSON path and the complaint.
struct FieldError : std::runtime_error {
    // In the initializer list the inner path is the parameter and the outer one the member, so the
    // argument is moved into the exception.
    FieldError(std::string path, const std::string& what)
        : std::runtime_error(what), path(std::move(path)) {}
    std::string path;
};

// Does not return, so callers need no else branch or fallback value after a failed check.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw FieldError(path, what);
}

// The root has an empty path, so a top-level key reads "road" and not ".road"; one level down it
// becomes "road.width".
std::string Child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

// Counts from 0 as the JSON array does: the third signal is "signals[2]".
std::string Item(const std::string& path, size_t index) {
    return fmt::format("{}[{}]", path, index);
}

// A JSON value together with where it sits in the file.
struct Node {
    // A reference into the parsed tree, so the tree must outlive the nodes made from it; LoadText
    // holds it for the whole of ReadTrack.
    const Json& value;
    std::string path;

    void ExpectObject() const {
        if (!value.is_object()) Fail(path, "expected an object");
    }
    // Rejects misspelled keys. Without this a typo in an optional field would go unnoticed and
    // leave the default in place. Missing keys are not noticed here; At reports those.
    void AllowKeys(std::initializer_list<std::string_view> keys) const {
        ExpectObject();
        for (const auto& [key, unused] : value.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                Fail(Child(path, key), "unknown field");
        }
    }
    // A key whose value is null counts as present, so an optional field set to null fails its type
    // check instead of taking the default.
    bool Has(std::string_view key) const { return value.contains(key); }
    Node At(std::string_view key) const {
        ExpectObject();
        auto it = value.find(key);
        if (it == value.end()) Fail(Child(path, key), "missing");
        return {*it, Child(path, key)};
    }
    // Doubles as the array check, which is why loops call it before they index.
    size_t Size() const {
        if (!value.is_array()) Fail(path, "expected an array");
        return value.size();
    }
    // An index out of range raises the library's own exception instead of a FieldError; LoadText
    // catches that too, but its message has no path.
    Node operator[](size_t index) const { return {value.at(index), Item(path, index)}; }

    // Any number from lowest to highest; NaN and values beyond a float never pass.
    float Number(double lowest, double highest) const {
        if (!value.is_number()) Fail(path, "expected a number");
        const double v = value.get<double>();
        // Written as a negated range because both comparisons are false for a NaN, which then
        // lands in the failure. The test runs on the double, before the narrowing below.
        if (!(v >= lowest && v <= highest))
            Fail(path, fmt::format("must be from {} to {}, is {}", lowest, highest, v));
        return static_cast<float>(v);
    }
    // Above zero and at most highest.
    float Positive(double highest) const {
        if (!value.is_number()) Fail(path, "expected a number");
        const double v = value.get<double>();
        if (!(v > 0.0)) Fail(path, fmt::format("must be positive, is {}", v));
        if (!(v <= highest)) Fail(path, fmt::format("must be at most {}, is {}", highest, v));
        return static_cast<float>(v);
    }
    float NonNegative(double highest) const {
        if (!value.is_number()) Fail(path, "expected a number");
        const double v = value.get<double>();
        // A NaN gets past this test and is stopped by the negated one after it.
        if (v < 0.0) Fail(path, fmt::format("must not be negative, is {}", v));
        if (!(v <= highest)) Fail(path, fmt::format("must be at most {}, is {}", highest, v));
        return static_cast<float>(v);
    }
    float Heading() const {
        if (!value.is_number()) Fail(path, "expected a number");
        const double v = value.get<double>();
        // The range is half open, so each direction has one spelling: 360 must be written as 0,
        // and -90 as 270.
        if (!(v >= 0.0 && v < 360.0)) Fail(path, fmt::format("must be in [0, 360), is {}", v));
        return static_cast<float>(v);
    }
    int Integer(int lowest, int highest) const {
        // The test is on the stored type, not the value, so 3.0 is rejected where 3 passes.
        if (!value.is_number_integer()) Fail(path, "expected a whole number");
        // Read wide and compared before narrowing, so a number too large for an int is reported
        // instead of being cut down to one that fits.
        const auto v = value.get<long long>();
        if (v < lowest || v > highest)
            Fail(path, fmt::format("must be from {} to {}, is {}", lowest, highest, v));
        return static_cast<int>(v);
    }
    bool Boolean() const {
        if (!value.is_boolean()) Fail(path, "expected true or false");
        return value.get<bool>();
    }
    std::string String() const {
        if (!value.is_string()) Fail(path, "expected a string");
        return value.get<std::string>();
    }
    // Checks the shape only, and blames the whole array; the ranges are left to the callers, which
    // can then name the single element.
    template <int N>
    void ExpectNumbers() const {
        if (!value.is_array() || value.size() != N ||
            !std::all_of(value.begin(), value.end(), [](const Json& c) { return c.is_number(); }))
            Fail(path, fmt::format("expected an array of {} numbers", N));
    }
    // A point in the world.
    glm::vec3 Position() const {
        ExpectNumbers<3>();
        glm::vec3 v{0.0f};
        for (int i = 0; i < 3; ++i) {
            const double c = value[i].get<double>();
            // The limit holds per axis, so a corner such as (10000, 0, 10000) passes although it
            // is farther than that from the origin.
            if (!(std::abs(c) <= MaxCoordinate))
                Fail(Item(path, i),
                     fmt::format("must lie within {} of the origin, is {}", MaxCoordinate, c));
            v[i] = static_cast<float>(c);
        }
        return v;
    }
    // N sizes, each above zero and at most highest.
    template <int N>
    glm::vec<N, float> Sizes(double highest) const {
        ExpectNumbers<N>();
        glm::vec<N, float> v{0.0f};
        // Going through operator[] gives each component its own path, so a bad height is reported
        // as, say, "finish.size[1]".
        for (int i = 0; i < N; ++i) v[i] = operator[](i).Positive(highest);
        return v;
    }
    // An RGB colour, each component from 0 to 1.
    glm::vec3 Color() const {
        ExpectNumbers<3>();
        glm::vec3 v{0.0f};
        for (int i = 0; i < 3; ++i) v[i] = operator[](i).Number(0.0, 1.0);
        return v;
    }
};

// The count is checked before the points are read, so a list that is too short is reported for its
// length even if a point in it is also malformed.
std::vector<glm::vec3> ReadPoints(const Node& node, size_t minimum) {
    const size_t count = node.Size();
    if (count < minimum)
        Fail(node.path, fmt::format("needs at least {} points, has {}", minimum, count));
    std::vector<glm::vec3> points;
    points.reserve(count);
    for (size_t i = 0; i < count; ++i) points.push_back(node[i].Position());
    return points;
}

// All three fields are required, the heading included; the defaults in TrackBox do not stand in
// for a missing one.
TrackBox ReadBox(const Node& node) {
    node.AllowKeys({"position", "size", "heading"});
    TrackBox box;
    box.position = node.At("position").Position();
    box.size = node.At("size").Sizes<3>(MaxSize);
    box.heading = node.At("heading").Heading();
    return box;
}

std::vector<TrackBox> ReadBoxes(const Node& parent, std::string_view key) {
    std::vector<TrackBox> boxes;
    // A missing list and an empty one give the same result, no boxes.
    if (!parent.Has(key)) return boxes;
    const Node list = parent.At(key);
    for (size_t i = 0; i < list.Size(); ++i) boxes.push_back(ReadBox(list[i]));
    return boxes;
}

TrackPose ReadPose(const Node& node) {
    node.AllowKeys({"position", "heading"});
    return {node.At("position").Position(), node.At("heading").Heading()};
}

// Sums the straight distances between neighbours, height included: (0,0,0), (0,0,30), (40,0,30)
// gives 30 + 40 = 70. Fewer than two points give 0.
float PolylineLength(const std::vector<glm::vec3>& points) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

TrackGround ReadGround(const Node& node) {
    node.AllowKeys({"center", "size"});
    TrackGround ground;
    ground.center = node.At("center").Position();
    // Twice the coordinate limit, so that a ground centred on the origin can reach from -10000 to
    // 10000.
    ground.size = node.At("size").Sizes<2>(2.0 * MaxCoordinate);
    return ground;
}

// Takes the ground because each centreline point must lie on it; the ground has to be read first.
TrackRoad ReadRoad(const Node& node, const TrackGround& ground) {
    node.AllowKeys({"width", "lanes", "barrierHeight", "points", "barrierGaps"});
    TrackRoad road;
    road.width = node.At("width").Positive(MaxSize);
    const Node lanes = node.At("lanes");
    road.lanes = lanes.Integer(2, 16);
    // The range alone would let 3 through, which cannot be split evenly between the two
    // directions.
    if (road.lanes % 2 != 0)
        Fail(lanes.path, fmt::format("must be even (two-way road), is {}", road.lanes));
    if (node.Has("barrierHeight")) road.barrierHeight = node.At("barrierHeight").Positive(MaxSize);

    const Node points = node.At("points");
    road.points = ReadPoints(points, 2);
    // Half extents, where half.y runs along z. With center.x 100 and size.x 400, x may go from
    // -100 to 300, edges included. Only the centreline is tested, not the kerbs.
    const glm::vec2 half = ground.size * 0.5f;
    for (size_t i = 0; i < road.points.size(); ++i) {
        const glm::vec3& p = road.points[i];
        // Compares neighbours only, so a road may come back to an earlier point, as a closed loop
        // does.
        if (i > 0 && glm::distance(road.points[i - 1], p) < 0.01f)
            Fail(points[i].path, "repeats the point before it");
        if (std::abs(p.x - ground.center.x) > half.x || std::abs(p.z - ground.center.z) > half.y)
            Fail(points[i].path, "lies outside the ground");
    }

    if (node.Has("barrierGaps")) {
        // The gaps are arc lengths along the centreline, so their limit is known only after the
        // points have been read.
        const float length = PolylineLength(road.points);
        const Node gaps = node.At("barrierGaps");
        for (size_t i = 0; i < gaps.Size(); ++i) {
            const Node gapNode = gaps[i];
            gapNode.AllowKeys({"side", "from", "to"});
            BarrierGap gap;
            const Node side = gapNode.At("side");
            const std::string sideName = side.String();
            if (sideName == "left") {
                gap.side = RoadSide::Left;
            } else if (sideName == "right") {
                gap.side = RoadSide::Right;
            } else {
                Fail(side.path, fmt::format("must be \"left\" or \"right\", is \"{}\"", sideName));
            }
            gap.from = gapNode.At("from").NonNegative(MaxLength);
            const Node to = gapNode.At("to");
            // Zero is let through here so that the comparison with "from" rejects it, with the
            // more helpful message.
            gap.to = to.Number(0.0, MaxLength);
            if (gap.to <= gap.from) Fail(to.path, "must be greater than \"from\"");
            // A value within the tolerance is kept as written: 100.4 on a road of 100 is stored as
            // 100.4, not cut to 100, so code that uses a gap must cope with an end slightly past
            // the road.
            if (gap.to > length + GapTolerance)
                Fail(to.path, fmt::format("lies beyond the road's end at {:.1f}", length));
            road.barrierGaps.push_back(gap);
        }
    }
    return road;
}

// Waypoints get their names from the prefix and their place in the array, so with "START_" the
// third point is "START_002". The prefixes differ per container, which keeps names unique across
// the track; reordering the points in the file renames them.
WaypointSet ReadWaypointSet(const Node& node, const char* name, const char* prefix) {
    node.AllowKeys({"triggerSize", "points"});
    WaypointSet set;
    set.name = name;
    set.triggerSize = node.At("triggerSize").Sizes<3>(MaxSize);
    const std::vector<glm::vec3> points = ReadPoints(node.At("points"), 2);
    set.points.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        set.points.push_back({fmt::format("{}{:03}", prefix, i), points[i]});
    return set;
}

TrackSignal ReadSignal(const Node& node) {
    node.AllowKeys({"position", "heading", "size", "polePosition", "redSeconds", "greenSeconds",
                    "offsetSeconds"});
    TrackSignal signal;
    signal.box.position = node.At("position").Position();
    signal.box.heading = node.At("heading").Heading();
    signal.box.size = node.At("size").Sizes<3>(MaxSize);
    signal.polePosition = node.At("polePosition").Position();
    // Both phases must be positive so that the cycle RedAt divides by is above zero. With red 10,
    // green 15 and offset 5, the phase at 0 s is 5 (red), at 5 s it is 10 (green), and at 20 s it
    // wraps to 0 (red again).
    signal.redSeconds = node.At("redSeconds").Positive(MaxSeconds);
    signal.greenSeconds = node.At("greenSeconds").Positive(MaxSeconds);
    // Not negative, because fmod keeps the sign of its first argument and a negative phase would
    // count as red.
    if (node.Has("offsetSeconds"))
        signal.offsetSeconds = node.At("offsetSeconds").NonNegative(MaxSeconds);
    return signal;
}

SceneryItem ReadScenery(const Node& node) {
    node.AllowKeys({"kind", "position", "size", "heading", "color"});
    SceneryItem item;
    const Node kind = node.At("kind");
    const std::string kindName = kind.String();
    if (kindName == "box") {
        item.kind = SceneryKind::Box;
        item.color = {0.55f, 0.5f, 0.45f};
    } else if (kindName == "tree") {
        item.kind = SceneryKind::Tree;
        item.color = {0.2f, 0.45f, 0.15f};
    } else if (kindName == "building") {
        item.kind = SceneryKind::Building;
        item.color = {0.7f, 0.7f, 0.68f};
    } else if (kindName == "water") {
        item.kind = SceneryKind::Water;
        item.color = {0.15f, 0.3f, 0.55f};
    } else {
        Fail(kind.path, fmt::format("must be box, tree, building or water, is \"{}\"", kindName));
    }
    // The box is read field by field because ReadBox would reject the keys "kind" and "color" and
    // insist on a heading, which is optional here and 0 when left out.
    item.box.position = node.At("position").Position();
    item.box.size = node.At("size").Sizes<3>(MaxSize);
    if (node.Has("heading")) item.box.heading = node.At("heading").Heading();
    // Must come after the kind has set its default colour, so that the file's own colour wins.
    if (node.Has("color")) item.color = node.At("color").Color();
    return item;
}

// A polyline of at least two points, none repeating the one before it.
std::vector<glm::vec3> ReadLine(const Node& node) {
    std::vector<glm::vec3> points = ReadPoints(node, 2);
    for (size_t i = 1; i < points.size(); ++i) {
        if (glm::distance(points[i - 1], points[i]) < 0.01f)
            Fail(node[i].path, "repeats the point before it");
    }
    return points;
}

PavedStrip ReadPaving(const Node& node) {
    node.AllowKeys({"points", "width"});
    // Members in a braced list are evaluated from left to right, so a bad point is reported before
    // a bad width.
    return {ReadLine(node.At("points")), node.At("width").Positive(MaxSize)};
}

TrackWall ReadWall(const Node& node) {
    node.AllowKeys({"points", "height"});
    TrackWall wall;
    wall.points = ReadLine(node.At("points"));
    if (node.Has("height")) wall.height = node.At("height").Positive(MaxSize);
    return wall;
}

// A traffic route must close into a lap in the order its cars drive it.
void CheckLap(const Node& waypoints, const WaypointSet& route, bool reversed) {
    // Works on a copy of the positions, so the route keeps the file's order even when checked in
    // reverse: points A, B, C are tested as C, B, A.
    std::vector<glm::vec3> order;
    for (const TrackWaypoint& point : route.points) order.push_back(point.position);
    if (reversed) std::reverse(order.begin(), order.end());
    const std::string problem = TrafficLap::Problem(order);
    // The container's name is also its JSON key, so the path can be rebuilt from the route, for
    // example "waypoints.AI_END_WAYPOINT.points".
    if (!problem.empty()) Fail(Child(Child(waypoints.path, route.name), "points"), problem);
}

ScriptedCar ReadScriptedCar(const Node& node) {
    node.AllowKeys({"trigger", "model", "speed", "path"});
    ScriptedCar car;
    car.trigger = ReadBox(node.At("trigger"));
    // An index from 0, so five looks allow 0 to 4.
    car.model = node.At("model").Integer(0, TrafficCarModels - 1);
    car.speed = node.At("speed").Positive(MaxSpeed);
    // Two points are the least that work: the car waits at the first and faces the second.
    car.path = ReadPoints(node.At("path"), 2);
    return car;
}

TrackData ReadTrack(const Json& json) {
    const Node root{json, ""};
    // A new top-level field must be listed here as well as read below, or each file that uses it
    // is rejected.
    root.AllowKeys({"format", "level", "name", "timeLimit", "sky", "ground", "road", "markers",
                    "finish", "waypoints", "signals", "spawners", "failZones", "boosters",
                    "scriptedCars", "obstacles", "scenery", "paving", "walls"});
    TrackData track;
    // Called for its check alone; the value is not kept.
    root.At("format").Integer(FormatVersion, FormatVersion);
    track.level = root.At("level").Integer(1, TrackLoader::LevelCount);
    const Node name = root.At("name");
    track.name = name.String();
    if (track.name.empty()) Fail(name.path, "must not be empty");
    track.timeLimit = root.At("timeLimit").Positive(MaxSeconds);
    track.sky = root.At("sky").Integer(0, 2);
    track.ground = ReadGround(root.At("ground"));
    track.road = ReadRoad(root.At("road"), track.ground);

    const Node markers = root.At("markers");
    markers.AllowKeys({TrackNames::PlayerStart, TrackNames::AiStart});
    track.playerStart = ReadPose(markers.At(TrackNames::PlayerStart));
    // Tested with Has first so that a race level gets the message with the reason. Level 6 without
    // this marker loads with aiStart unset, while level 5 fails.
    if (markers.Has(TrackNames::AiStart)) {
        track.aiStart = ReadPose(markers.At(TrackNames::AiStart));
    } else if (track.level <= RaceLevels) {
        Fail(Child(markers.path, TrackNames::AiStart),
             fmt::format("missing; levels 1 to {} are race tracks", RaceLevels));
    }
    track.finish = ReadBox(root.At("finish"));

    const Node waypoints = root.At("waypoints");
    waypoints.AllowKeys({TrackNames::TrackLine, TrackNames::StartRoute, TrackNames::EndRoute});
    // The track line is required and is not checked for closing into a lap; the two traffic routes
    // are optional and are.
    track.trackLine =
        ReadWaypointSet(waypoints.At(TrackNames::TrackLine), TrackNames::TrackLine, "TRACK_");
    if (waypoints.Has(TrackNames::StartRoute))
        track.startRoute =
            ReadWaypointSet(waypoints.At(TrackNames::StartRoute), TrackNames::StartRoute, "START_");
    if (waypoints.Has(TrackNames::EndRoute))
        track.endRoute =
            ReadWaypointSet(waypoints.At(TrackNames::EndRoute), TrackNames::EndRoute, "END_");
    // Forward traffic drives its route in child order, oncoming traffic the end route reversed.
    if (track.startRoute) CheckLap(waypoints, *track.startRoute, false);
    if (track.endRoute) CheckLap(waypoints, *track.endRoute, true);

    if (root.Has("signals")) {
        const Node list = root.At("signals");
        for (size_t i = 0; i < list.Size(); ++i) track.signals.push_back(ReadSignal(list[i]));
    }
    if (root.Has("spawners")) {
        const Node list = root.At("spawners");
        for (size_t i = 0; i < list.Size(); ++i) {
            const Node node = list[i];
            node.AllowKeys({"position", "heading", "endTraffic"});
            TrafficSpawner spawner;
            spawner.pose = {node.At("position").Position(), node.At("heading").Heading()};
            // Leaving the field out means false, and such a spawner does not need the end route.
            if (node.Has("endTraffic")) {
                const Node end = node.At("endTraffic");
                spawner.endTraffic = end.Boolean();
                // A car from an end spawner looks only for this container; without it the car
                // would stand idle for the whole level.
                if (spawner.endTraffic && !track.endRoute)
                    Fail(end.path, fmt::format("needs the \"{}\" waypoints", TrackNames::EndRoute));
            }
            track.spawners.push_back(spawner);
        }
    }
    track.failZones = ReadBoxes(root, "failZones");
    track.boosters = ReadBoxes(root, "boosters");
    track.obstacles = ReadBoxes(root, "obstacles");
    if (root.Has("scriptedCars")) {
        const Node list = root.At("scriptedCars");
        for (size_t i = 0; i < list.Size(); ++i)
            track.scriptedCars.push_back(ReadScriptedCar(list[i]));
    }
    if (root.Has("scenery")) {
        const Node list = root.At("scenery");
        for (size_t i = 0; i < list.Size(); ++i) track.scenery.push_back(ReadScenery(list[i]));
    }
    if (root.Has("paving")) {
        const Node list = root.At("paving");
        for (size_t i = 0; i < list.Size(); ++i) track.paving.push_back(ReadPaving(list[i]));
    }
    if (root.Has("walls")) {
        const Node list = root.At("walls");
        for (size_t i = 0; i < list.Size(); ++i) track.walls.push_back(ReadWall(list[i]));
    }
    return track;
}

// The library's own parser, keeping where in the text it gave up. Its exceptions carry no
// position for a number beyond a double's range (such as 1e309), so the parser reports every
// failure here instead of throwing.
class LocatingParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    // Fills root while it parses. With exceptions off, the base class answers an error with false,
    // which stops the parse, instead of throwing.
    explicit LocatingParser(Json& root) : json_sax_dom_parser(root, /*allow_exceptions=*/false) {}

    // Hides the base class's function rather than overriding it. This works because sax_parse is a
    // template that calls the handler by its actual type, so LoadText must pass it a
    // LocatingParser pointer.
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        // Noted before the call is passed on, since the base class does not keep the position.
        errorByte = position;
        errorText = error.what();
        return json_sax_dom_parser::parse_error(position, token, error);
    }

    std::size_t errorByte = 0;
    std::string errorText;
};

// The library counts bytes; people want a line and a column.
std::string ParseErrorMessage(std::string_view text, const std::string& fileLabel, std::size_t byte,
                              std::string detail) {
    const size_t end = std::min(text.size(), byte > 0 ? byte - 1 : 0);
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < end; ++i) {
        // Columns count bytes, so a letter that takes two bytes in UTF-8 moves the column by two.
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    // "[json.exception.parse_error.101] parse error at line 3, column 12: syntax error ..."
    if (const size_t tag = detail.find("] ");
        detail.rfind("[json.exception.", 0) == 0 && tag != std::string::npos)
        detail = detail.substr(tag + 2);
    // Drops the library's own position, since ours is printed instead; the example above shrinks
    // to "syntax error ...". A message that does not begin this way, such as one about a number
    // overflow, is kept whole.
    if (detail.rfind("parse error", 0) == 0) {
        if (const size_t colon = detail.find(": "); colon != std::string::npos)
            detail = detail.substr(colon + 2);
    }
    return fmt::format("{}: line {}, column {}: invalid JSON: {}", fileLabel, line, column, detail);
}

}  // namespace

// Problems in the text come back in the result's error and not as exceptions. The label is not
// opened as a path; it goes into the messages and into the track's file field.
TrackLoadResult TrackLoader::LoadText(std::string_view text, const std::string& fileLabel) {
    TrackLoadResult result;
    Json json;
    LocatingParser parser(json);
    if (!Json::sax_parse(text.begin(), text.end(), &parser) || parser.is_errored()) {
        result.error = ParseErrorMessage(text, fileLabel, parser.errorByte, parser.errorText);
        return result;
    }
    try {
        // Kept local until everything has passed, so a failure halfway leaves no partly filled
        // track in the result.
        TrackData track = ReadTrack(json);
        track.file = fileLabel;
        result.track = std::move(track);
    } catch (const FieldError& error) {
        // The path is empty when the complaint is about the root itself, for example when the file
        // holds an array. Otherwise the line reads like "03.json: road.lanes: must be even
        // (two-way road), is 3".
        result.error = error.path.empty()
                           ? fmt::format("{}: {}", fileLabel, error.what())
                           : fmt::format("{}: {}: {}", fileLabel, error.path, error.what());
    } catch (const Json::exception& error) {
        // The reader checks every type before it reads; this is the last guard at the edge.
        result.error = fmt::format("{}: unreadable: {}", fileLabel, error.what());
    }
    return result;
}

TrackLoadResult TrackLoader::LoadFile(const std::filesystem::path& file) {
    const std::string label = file.generic_string();
    std::error_code error;
    // The overload with an error code does not throw. A missing file passes both checks below and
    // is reported by the open.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // Some platforms open a folder as a stream without complaint and fail only on reading, so it
    // is ruled out first.
    if (std::filesystem::is_directory(status))
        return {std::nullopt, fmt::format("{}: is a folder, not a level file", label)};
    // The exists test is needed because a missing path is not a regular file either and would get
    // the wrong message. Opening something like a named pipe could block.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return {std::nullopt, fmt::format("{}: is not a regular file", label)};
    // Binary mode keeps line endings as they are, so the parser's byte positions match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, fmt::format("{}: cannot be opened", label)};
    std::ostringstream text;
    // An empty file gives an empty text, which the parser then rejects as invalid JSON.
    text << in.rdbuf();
    if (in.bad()) return {std::nullopt, fmt::format("{}: cannot be read", label)};
    return LoadText(text.str(), label);
}

// Differs from ReadAll only in logging the error; the caller still gets it in the result.
TrackSetLoadResult TrackLoader::LoadAll(const std::filesystem::path& directory) {
    TrackSetLoadResult result = ReadAll(directory);
    if (!result.Ok()) Log::Errorf("-- track: {}", result.error);
    return result;
}

// All or nothing: on success level n sits at index n - 1, and the first bad file empties the list
// and ends the loop, so later files are not read and one error is reported.
TrackSetLoadResult TrackLoader::ReadAll(const std::filesystem::path& directory) {
    TrackSetLoadResult result;
    for (int level = 1; level <= LevelCount; ++level) {
        TrackLoadResult one = LoadFile(LevelFile(directory, level));
        if (one.Ok() && one.track->level != level) {
            // The message reads from the track, so it must be built before the reset below. A
            // 04.json that says level 7 gives "is 7, but the file holds level 4".
            one.error = fmt::format("{}: level: is {}, but the file holds level {}",
                                    one.track->file, one.track->level, level);
            one.track.reset();
        }
        if (!one.Ok()) {
            result.tracks.clear();
            result.error = std::move(one.error);
            return result;
        }
        result.tracks.push_back(std::move(*one.track));
    }
    return result;
}

// Pads to two digits: level 3 is "03.json" and level 12 is "12.json".
std::filesystem::path TrackLoader::LevelFile(const std::filesystem::path& directory, int level) {
    return directory / fmt::format("{:02}.json", level);
}

// Only builds the path; whether the folder exists shows when the first level is opened.
std::filesystem::path TrackLoader::DefaultDirectory() {
    return DataRoot::Get().path / DataRoot::LevelsFolder;
}

}  // namespace br
