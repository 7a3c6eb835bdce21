/*
 * Compares the object trees built from the shipped level files with the data they came from. Two
 * tests run once per level: one reads the inactive template directly, the other places an active
 * copy and casts rays at its barriers. A last test steps a placed level 5 and looks at its finish
 * gate, a booster pad and its water. The helpers look objects up by path, by parent or by tag, and
 * the tests count and inspect what they return.
 */
#include <set>
#include <string>

#include <glm/geometric.hpp>

#include "SceneTestSupport.h"
#include "content/GameLayers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/PathMover.h"
#include "race/CheckTrigger.h"
#include "race/SpawnAiTraffic.h"
#include "race/TrafficSignal.h"
#include "scenes/TrackBuilder.h"
#include "tracks/TrackNames.h"

using namespace br;

namespace {

// Gives null for a path that isn't in the tree, so a test can assert on the object before using
// it. The parent itself must not be null.
GameObject* Child(GameObject* parent, const std::string& path) {
    Transform* t = parent->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Direct children only, in the order the parent holds them. The tests lean on that order when they
// match child i with entry i of the level data.
std::vector<GameObject*> Children(GameObject* parent) {
    std::vector<GameObject*> result;
    for (Transform* child : parent->transform()->children()) result.push_back(child->gameObject());
    return result;
}

// Every object of the tree carrying the tag, inactive ones included.
std::vector<GameObject*> Tagged(GameObject* root, const std::string& tag) {
    std::vector<GameObject*> result;
    // Depth-first walk with its own stack; the root can match too. The last child is taken first:
    // for children A and B, B and its subtree are listed before A. The result suits counting, not
    // pairing with file order.
    std::vector<Transform*> open{root->transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        if (t->gameObject()->CompareTag(tag)) result.push_back(t->gameObject());
        for (Transform* child : t->children()) open.push_back(child);
    }
    return result;
}

// False for a solid box and also for an object with no box.
bool IsTriggerZone(GameObject* object) {
    const auto* box = object->GetComponent<BoxCollider>();
    return box && box->isTrigger;
}

// A zone whose contact rule sits on the zone itself.
void ExpectRuleZones(GameObject* root, const char* tag, std::size_t count) {
    // The count covers the whole tree, so a tagged object in an unexpected place shows up too.
    // With a count of 0 the tag must not appear at all.
    const std::vector<GameObject*> zones = Tagged(root, tag);
    EXPECT_EQ(zones.size(), count) << tag;
    for (GameObject* zone : zones) {
        EXPECT_TRUE(IsTriggerZone(zone)) << zone->Path();
        EXPECT_NE(zone->GetComponent<CheckTrigger>(), nullptr) << zone->Path();
    }
}

class TrackContents : public SceneFixture, public ::testing::WithParamInterface<int> {};

// Reads the template without activating it or stepping the engine. ASSERT is used where later
// lines need the object; EXPECT lets the other checks go on after a mismatch.
TEST_P(TrackContents, TemplateHoldsEveryMarkerContainerAndZone) {
    const TrackData& data = ShippedTrack(GetParam());
    GameObject* root = TrackBuilder::Build(data);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf());
    char name[16];
    // Zero-padded to two digits: level 7 gives Level_07 and level 12 gives Level_12.
    std::snprintf(name, sizeof name, "Level_%02d", data.level);
    EXPECT_EQ(root->name(), name);

    GameObject* road = Child(root, "Road");
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->layer(), Layers::Road);
    ASSERT_NE(road->GetComponent<MeshCollider>(), nullptr);
    EXPECT_FALSE(road->GetComponent<MeshCollider>()->mesh()->indices.empty());
    ASSERT_NE(road->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_NE(road->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture, nullptr);
    GameObject* ground = Child(root, "Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->layer(), Layers::Road);
    EXPECT_NE(ground->GetComponent<BoxCollider>(), nullptr);
    ASSERT_NE(Child(root, "Barriers"), nullptr);
    EXPECT_GE(Children(Child(root, "Barriers")).size(), 2u);
    ASSERT_NE(Child(root, "Scenery"), nullptr);
    EXPECT_EQ(Children(Child(root, "Scenery")).size(), data.scenery.size());

    GameObject* start = Child(root, TrackNames::PlayerStart);
    ASSERT_NE(start, nullptr);
    EXPECT_LT(glm::length(start->transform()->position() - data.playerStart.position), 1e-3f);
    // The marker must exist exactly when the file has a start for it. The next check adds that
    // levels 1 to 5 must have one: a level 3 file without it would pass here but fail there.
    EXPECT_EQ(Child(root, TrackNames::AiStart) != nullptr, data.aiStart.has_value());
    if (data.level <= 5) {
        EXPECT_NE(Child(root, TrackNames::AiStart), nullptr);
    }

    const std::vector<GameObject*> finish = Tagged(root, TrackNames::FinishTag);
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_TRUE(IsTriggerZone(finish[0]));
    EXPECT_NE(finish[0]->GetComponent<CheckTrigger>(), nullptr);

    // Waypoint children: triggers tagged "Waypoint", the file's names, unique in the track.
    std::set<std::string> names;
    // Points are counted while their names go into a set, so a repeated name leaves the set
    // smaller. Containers of 10, 4 and 4 points count 18; one name used twice leaves 17.
    std::size_t waypointCount = 0;
    // The two routes are optional in the data, so they become pointers, null when absent, and one
    // loop can treat the three sets alike.
    for (const WaypointSet* set : {&data.trackLine, data.startRoute ? &*data.startRoute : nullptr,
                                   data.endRoute ? &*data.endRoute : nullptr}) {
        ASSERT_NE(set, nullptr) << "every shipped track has all three containers";
        GameObject* container = Child(root, set->name);
        ASSERT_NE(container, nullptr) << set->name;
        const std::vector<GameObject*> points = Children(container);
        ASSERT_EQ(points.size(), set->points.size()) << set->name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i]->name(), set->points[i].name);
            EXPECT_TRUE(points[i]->CompareTag(TrackNames::WaypointTag));
            EXPECT_TRUE(IsTriggerZone(points[i]));
            names.insert(points[i]->name());
        }
        waypointCount += points.size();
    }
    EXPECT_EQ(names.size(), waypointCount);

    // A signal carries the red or the green tag depending on its state, so only the sum can match
    // the file: one red and three green make four.
    std::size_t signals = Tagged(root, TrackNames::RedSignalTag).size();
    signals += Tagged(root, TrackNames::GreenSignalTag).size();
    EXPECT_EQ(signals, data.signals.size());
    const std::vector<GameObject*> signalObjects = Children(Child(root, "Signals"));
    for (std::size_t i = 0; i < signalObjects.size(); ++i) {
        const auto* cycle = signalObjects[i]->GetComponent<TrafficSignal>();
        ASSERT_NE(cycle, nullptr);
        EXPECT_TRUE(cycle->Lamp);
        EXPECT_FLOAT_EQ(cycle->redSeconds, data.signals[i].redSeconds);
        EXPECT_FLOAT_EQ(cycle->offsetSeconds, data.signals[i].offsetSeconds);
        EXPECT_TRUE(signalObjects[i]->CompareTag(
            data.signals[i].RedAt(0.0f) ? TrackNames::RedSignalTag : TrackNames::GreenSignalTag));
    }

    const std::vector<GameObject*> spawners = Children(Child(root, "Spawners"));
    ASSERT_EQ(spawners.size(), data.spawners.size());
    for (std::size_t i = 0; i < spawners.size(); ++i) {
        const auto* spawner = spawners[i]->GetComponent<SpawnAiTraffic>();
        ASSERT_NE(spawner, nullptr);
        EXPECT_EQ(spawner->EndTraffic, data.spawners[i].endTraffic);
        EXPECT_NE(spawners[i]->GetComponent<MeshRenderer>(), nullptr);
    }

    ExpectRuleZones(root, TrackNames::FailTag, data.failZones.size());
    ExpectRuleZones(root, TrackNames::BoosterTag, data.boosters.size());
    ExpectRuleZones(root, TrackNames::ScriptedCarTriggerTag, data.scriptedCars.size());
    for (GameObject* zone : Tagged(root, TrackNames::ScriptedCarTriggerTag)) {
        // The car and then its path container are asserted before use, and the container must hold
        // at least two children.
        PathMover* car = zone->GetComponent<CheckTrigger>()->AICar.Get();
        ASSERT_NE(car, nullptr) << zone->Path();
        ASSERT_TRUE(car->pathContainer);
        EXPECT_GE(car->pathContainer->transform()->childCount(), 2);
    }

    const std::vector<GameObject*> obstacles = Tagged(root, TrackNames::ObstacleTag);
    EXPECT_EQ(obstacles.size(), data.obstacles.size());
    for (GameObject* obstacle : obstacles) {
        ASSERT_NE(obstacle->GetComponent<BoxCollider>(), nullptr);
        EXPECT_FALSE(obstacle->GetComponent<BoxCollider>()->isTrigger);
    }
}

// Barriers stand along both kerbs except in the file's gaps: a short ray from inside the kerb
// outwards meets a barrier at mid-segment, and nothing in the middle of a gap.
TEST_P(TrackContents, BarriersFollowTheKerbsAndLeaveTheGapsOpen) {
    const TrackData& data = ShippedTrack(GetParam());
    PlaceTrack(data.level);
    runner.Step(1);

    const std::vector<Vector3>& points = data.road.points;
    // Takes a distance along the centre line and walks the segments until one contains it: with
    // segments of 30 and 50, arc 45 lies 15 into the second. True only for a hit on an object
    // whose name starts with "Barrier"; an arc beyond the road's end gives false.
    auto edgeRay = [&](float arc, RoadSide side) {
        float travelled = 0.0f;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const float length = glm::length(points[i + 1] - points[i]);
            if (travelled + length >= arc) {
                const Vector3 along = glm::normalize(points[i + 1] - points[i]);
                // Right of the heading: (cos h, 0, -sin h).
                const Vector3 right(along.z, 0.0f, -along.x);
                const Vector3 out = side == RoadSide::Right ? right : -right;
                const Vector3 centre = points[i] + along * (arc - travelled);
                // Starts 0.5 inside the road edge and 0.5 up. On a road 10 wide the ray begins 4.5
                // from the centre line and, reaching 1.5, ends at 6, so the barrier must stand
                // within 1 beyond the edge.
                const Vector3 origin =
                    centre + out * (data.road.width * 0.5f - 0.5f) + Vector3(0.0f, 0.5f, 0.0f);
                RaycastHit hit;
                const bool found =
                    Physics::Raycast(origin, out, 1.5f, hit, Layers::Mask(Layers::Barriers));
                return found && hit.gameObject->name().rfind("Barrier", 0) == 0;
            }
            travelled += length;
        }
        return false;
    };
    // Widens each gap by 3 at both ends, so the barrier next to an opening isn't sampled: a gap
    // from 100 to 120 rules out arcs between 97 and 123 on its own side.
    auto inGap = [&](float arc, RoadSide side) {
        for (const BarrierGap& gap : data.road.barrierGaps) {
            if (gap.side == side && arc > gap.from - 3.0f && arc < gap.to + 3.0f) return true;
        }
        return false;
    };
    float length = 0.0f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        length += glm::length(points[i + 1] - points[i]);
    // Samples at steps of 37 and keeps 20 clear of both road ends. A road 150 long is tested at
    // 20, 57 and 94; the next arc, 131, is past the limit of 130.
    for (float arc = 20.0f; arc < length - 20.0f; arc += 37.0f) {
        for (RoadSide side : {RoadSide::Left, RoadSide::Right}) {
            if (!inGap(arc, side)) {
                EXPECT_TRUE(edgeRay(arc, side)) << "arc " << arc;
            }
        }
    }
    for (const BarrierGap& gap : data.road.barrierGaps) {
        EXPECT_FALSE(edgeRay((gap.from + gap.to) * 0.5f, gap.side)) << "gap at " << gap.from;
    }
}

// Range leaves out its upper end, so the levels run from 1 to 15, with test names such as Level7.
INSTANTIATE_TEST_SUITE_P(Shipped, TrackContents, ::testing::Range(1, 16),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// What the track shows beyond its rules: a finish gate the bus passes through untouched, booster
// arrows that run along the pad as its second material, and water drawn over the grass.
TEST_F(SceneFixture, FinishGateBoosterArrowsAndWaterLookTheirPart) {
    const TrackData& data = ShippedTrack(5);
    GameObject* root = PlaceTrack(5);

    GameObject* finish = Tagged(root, TrackNames::FinishTag).at(0);
    for (const char* part : {"FinishPost_L", "FinishPost_R", "FinishBanner", "FinishLine"}) {
        GameObject* object = Child(finish, part);
        ASSERT_NE(object, nullptr) << part;
        EXPECT_NE(object->GetComponent<MeshRenderer>(), nullptr) << part;
        EXPECT_TRUE(object->GetComponentsInChildren<Collider>(true).empty())
            << part << " has nothing to crash into";
    }
    // The posts stand beyond the barriers, the banner above the tallest bus.
    const float halfRoad = data.road.width * 0.5f;
    for (const char* post : {"FinishPost_L", "FinishPost_R"}) {
        // Measured in the gate's own space, so the track's heading doesn't matter, and the
        // absolute value serves both posts. On a road 12 wide each must be more than 6.5 out.
        const Vector3 local = finish->transform()->InverseTransformPoint(
            Child(finish, post)->transform()->position());
        EXPECT_GT(std::fabs(local.x), halfRoad + 0.5f) << post;
    }
    EXPECT_GT(Child(finish, "FinishBanner")->GetComponent<MeshRenderer>()->worldBounds().min().y,
              4.5f);

    GameObject* pad = Child(Tagged(root, TrackNames::BoosterTag).at(0), "Pad");
    ASSERT_NE(pad, nullptr);
    auto* renderer = pad->GetComponent<MeshRenderer>();
    ASSERT_EQ(renderer->materialCount(), 2u);
    EXPECT_FALSE(renderer->sharedMaterials()[0]->additive);
    EXPECT_TRUE(renderer->sharedMaterials()[1]->additive);
    // Copied before the engine runs, so the later check compares against the old value. Material 0
    // is the pad and must stay put; material 1 holds the arrows and must scroll.
    const Vector2 base = renderer->sharedMaterials()[0]->mainTextureOffset;
    runner.StepSeconds(1.0f);
    const Vector2 arrows = renderer->sharedMaterials()[1]->mainTextureOffset;
    EXPECT_LT(arrows.y, -0.5f) << "the arrows run forward along the pad";
    EXPECT_EQ(renderer->sharedMaterials()[0]->mainTextureOffset, base) << "the pad stays";

    for (GameObject* sheet : Children(Child(root, "Scenery"))) {
        // Matches at position 0 only, so scenery whose name doesn't begin with Water is skipped.
        if (sheet->name().rfind("Water", 0) != 0) continue;
        EXPECT_GT(sheet->GetComponent<MeshRenderer>()->sharedMaterial()->depthOffset, 0.0f)
            << sheet->name() << " wins over the grass it lies on";
    }
}

}  // namespace
