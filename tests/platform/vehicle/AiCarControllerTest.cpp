#include <cmath>
#include <set>
#include <vector>

#include "VehicleFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/vehicle/AiCarController.h"

using namespace br;

namespace {

// A layer of the kind a game names for its traffic.
constexpr int CarLayer = Layers::FirstFree;

}  // namespace

class AiCarControllerTest : public VehicleFixture {
protected:
    // Waypoints_TRACK: a rounded square loop, 160 m a side, centred on the origin.
    void SquareLoop() {
        GameObject* container = GameObject::Create("Waypoints_TRACK");
        const float h = 80.0f;
        // The order sets the way round: up the +x side, across +z towards -x, down the -x side and
        // back along -z. Corner points are pulled in by 6 m, (74, 74) instead of (80, 80), which
        // rounds the turn.
        const Vector3 points[] = {
            {h, 0, -h + 20},  {h, 0, 0},  {h, 0, h - 20},   {h - 6, 0, h - 6},
            {h - 20, 0, h},   {0, 0, h},  {-h + 20, 0, h},  {-h + 6, 0, h - 6},
            {-h, 0, h - 20},  {-h, 0, 0}, {-h, 0, -h + 20}, {-h + 6, 0, -h + 6},
            {-h + 20, 0, -h}, {0, 0, -h}, {h - 20, 0, -h},  {h - 6, 0, -h + 6}};
        int i = 0;
        for (const Vector3& p : points) {
            GameObject* w = GameObject::Create("WP" + std::to_string(i++), container->transform());
            w->transform()->SetPosition(p);
        }
    }
};

TEST_F(AiCarControllerTest, FollowsALoopAndPassesEveryWaypoint) {
    Road(400.0f, 400.0f);
    SquareLoop();
    VehicleController* bus = Bus(Vector3(80.0f, 0.05f, -70.0f));
    auto* ai = bus->gameObject()->AddComponent<AiCarController>();
    ai->loop = true;
    ai->maxSpeed = 70.0f;
    std::set<int> visited;
    float lowestUp = 1.0f;
    float farthest = 0.0f;
    // 3000 steps of 0.02 s are one minute. At 70 km/h, about 19.4 m/s, that is some 1170 m, just
    // under two laps of the roughly 600 m loop.
    for (int i = 0; i < 60 * 50; ++i) {
        runner.Step(1);
        // The set keeps each index once, so its size reaches waypointCount only if every waypoint
        // was the current one at some step.
        visited.insert(ai->currentWaypoint());
        lowestUp = std::min(lowestUp, bus->transform()->up().y);
        const Vector3 p = bus->transform()->position();
        farthest = std::max({farthest, std::fabs(p.x), std::fabs(p.z)});
    }
    EXPECT_EQ(static_cast<int>(visited.size()), ai->waypointCount());
    // More than one lap in a minute, on the loop and upright all the way.
    EXPECT_GT(ai->waypointsPassed(), ai->waypointCount());
    EXPECT_LT(farthest, 95.0f);
    EXPECT_GT(lowestUp, 0.9f);
}

TEST_F(AiCarControllerTest, HoldsItsMaximumSpeedAndStopsAtTheEnd) {
    Road(40.0f, 1200.0f);
    GameObject* container = GameObject::Create("Lane");
    for (int i = 0; i < 6; ++i) {
        GameObject* w = GameObject::Create("WP" + std::to_string(i), container->transform());
        w->transform()->SetPosition(Vector3(0.0f, 0.0f, -500.0f + 180.0f * static_cast<float>(i)));
    }
    VehicleController* bus = Bus(Vector3(0.0f, 0.05f, -550.0f));
    auto* ai = bus->gameObject()->AddComponent<AiCarController>();
    ai->waypointContainer = container;
    ai->maxSpeed = 45.0f;
    runner.StepSeconds(25.0f);
    EXPECT_NEAR(bus->currentSpeed(), 45.0f, 4.0f);
    // The way from -550 to the last waypoint at 400 is 950 m, or 76 s at 45 km/h (12.5 m/s). After
    // 25 s the bus is still mid-lane; the 85 s in total leave time to finish and stop.
    runner.StepSeconds(60.0f);
    EXPECT_TRUE(ai->finished());
    EXPECT_NEAR(bus->currentSpeed(), 0.0f, 1.0f);
    EXPECT_GT(bus->transform()->position().z, 390.0f);
}

TEST_F(AiCarControllerTest, SwitchedOffItReleasesTheBus) {
    Road(400.0f, 400.0f);
    SquareLoop();
    VehicleController* bus = Bus(Vector3(80.0f, 0.05f, -70.0f));
    auto* ai = bus->gameObject()->AddComponent<AiCarController>();
    ai->loop = true;
    ai->SetEnabled(false);
    runner.StepSeconds(3.0f);
    EXPECT_NEAR(bus->currentSpeed(), 0.0f, 0.5f);
    ai->SetEnabled(true);
    runner.StepSeconds(3.0f);
    EXPECT_GT(bus->currentSpeed(), 10.0f);
    EXPECT_GT(bus->driveInput().throttle, 0.0f);
    ai->SetEnabled(false);
    // No step runs in between, so disabling the controller must clear the throttle within the call
    // itself.
    EXPECT_EQ(bus->driveInput().throttle, 0.0f);
}

// A straight lane with a stationary car standing on it, a trigger zone before the car.
class AiCarObstacleTest : public AiCarControllerTest {
protected:
    GameObject* StandingCar(const Vector3& position) {
        GameObject* car = GameObject::Create("Car");
        car->SetLayer(CarLayer);
        car->transform()->SetPosition(position);
        auto* body = car->AddComponent<Rigidbody>();
        // Held in place the way traffic waits at a signal.
        body->isKinematic = true;
        auto* box = car->AddComponent<BoxCollider>();
        box->size = Vector3(1.9f, 1.4f, 4.6f);
        box->center = Vector3(0.0f, 0.8f, 0.0f);
        return car;
    }
    GameObject* Lane() {
        GameObject* container = GameObject::Create("Lane");
        for (int i = 0; i < 6; ++i) {
            GameObject* w = GameObject::Create("WP" + std::to_string(i), container->transform());
            w->transform()->SetPosition(
                Vector3(0.0f, 0.0f, -500.0f + 180.0f * static_cast<float>(i)));
        }
        return container;
    }
};

TEST_F(AiCarObstacleTest, StopsBehindAStandingCarAndGoesOnWhenItLeaves) {
    Road(40.0f, 1200.0f);
    GameObject* lane = Lane();
    GameObject* car = StandingCar(Vector3(0.0f, 0.0f, -300.0f));
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->SetPosition(Vector3(0.0f, 1.0f, -340.0f));
    auto* trigger = zone->AddComponent<BoxCollider>();
    // The zone crosses the lane from z -342 to -338. A trigger must not count as an obstacle: a
    // bus halted by it would stay at least 39.7 m short of the car's rear at -302.3.
    trigger->size = Vector3(20.0f, 4.0f, 4.0f);
    trigger->isTrigger = true;

    VehicleController* bus = Bus(Vector3(0.0f, 0.05f, -550.0f));
    auto* ai = bus->gameObject()->AddComponent<AiCarController>();
    ai->waypointContainer = lane;
    ai->maxSpeed = 70.0f;
    runner.StepSeconds(30.0f);

    // Stopped a safe gap behind the car: the bus's front is 5 m ahead of its centre.
    EXPECT_NEAR(bus->currentSpeed(), 0.0f, 0.5f);
    // The car's rear is 2.3 m, half its box length, before -300. A bus centre at -315.3 puts the
    // bus's front at -310.3 and gives a gap of 8 m.
    const float gap = (-300.0f - 2.3f) - (bus->transform()->position().z + 5.0f);
    EXPECT_GT(gap, ai->safeGap * 0.5f);
    EXPECT_LT(gap, ai->safeGap + 6.0f);
    EXPECT_GT(ai->obstacleDistance(), 0.0f);
    EXPECT_NEAR(car->transform()->position().z, -300.0f, 0.01f);

    car->SetActive(false);
    runner.StepSeconds(8.0f);
    EXPECT_LT(ai->obstacleDistance(), 0.0f);
    EXPECT_GT(bus->currentSpeed(), 20.0f);
    // Past -290 the bus's rear is beyond -295, so all of it has passed the spot where the car
    // stood.
    EXPECT_GT(bus->transform()->position().z, -290.0f);
}

// The rays look along the path: a car standing in a bend, off the line straight ahead of the
// bus, is seen in time to stop short of it.
TEST_F(AiCarObstacleTest, StopsShortOfACarStandingInABend) {
    Road(600.0f, 1200.0f);
    // 150 m straight north, then 90 degrees to the right at radius 90; the car stands 40
    // degrees round the bend.
    GameObject* lane = GameObject::Create("Lane");
    std::vector<Vector3> points;
    for (float z = -400.0f; z < -250.0f; z += 10.0f) points.emplace_back(0.0f, 0.0f, z);
    for (int k = 0; k <= 18; ++k) {
        const float a = glm::radians(5.0f * static_cast<float>(k));
        points.emplace_back(90.0f - 90.0f * std::cos(a), 0.0f, -250.0f + 90.0f * std::sin(a));
    }
    for (float x = 100.0f; x < 400.0f; x += 10.0f) points.emplace_back(x, 0.0f, -160.0f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        GameObject* w = GameObject::Create("WP" + std::to_string(i), lane->transform());
        w->transform()->SetPosition(points[i]);
    }
    const float a = glm::radians(40.0f);
    GameObject* car =
        StandingCar(Vector3(90.0f - 90.0f * std::cos(a), 0.0f, -250.0f + 90.0f * std::sin(a)));
    car->transform()->SetEulerAngles(Vector3(0.0f, 40.0f, 0.0f));

    VehicleController* bus = Bus(Vector3(0.0f, 0.05f, -390.0f));
    auto* ai = bus->gameObject()->AddComponent<AiCarController>();
    ai->waypointContainer = lane;
    ai->maxSpeed = 80.0f;
    float closest = 1e9f;
    for (int step = 0; step < 20 * 50; ++step) {
        runner.Step(1);
        const Vector3 offset =
            bus->transform()->InverseTransformPoint(car->transform()->position());
        if (offset.z > 0.0f && std::fabs(offset.x) < 2.5f) closest = std::min(closest, offset.z);
    }
    // Held still a gap behind it (the bus's front is 5 m ahead of its centre, the car's back
    // 2.3 behind its own), not rolling back on the brake.
    EXPECT_NEAR(bus->currentSpeed(), 0.0f, 0.5f);
    EXPECT_GT(closest - 5.0f - 2.3f, 1.0f) << "the bus ran into the car";
}
