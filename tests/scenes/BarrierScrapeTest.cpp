#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "SceneTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

using namespace br;

namespace {

// A bus that brushes along a side barrier touches it once, however long the scrape and
// however many bends the barrier follows.
class BarrierScrape : public SceneFixture {
protected:
    int BarrierHits(const CollisionProbe& probe) {
        int hits = 0;
        for (const std::string& hit : probe.hits) {
            if (hit.find("/Barriers/") != std::string::npos) ++hits;
        }
        return hits;
    }
};

// Gas held with the bus turned into the left barrier of level 15's first straight: the front
// corner grinds along it for seconds, its contact points coming and going at the surface.
TEST_F(BarrierScrape, GrindingAlongAStraightIsOneCollision) {
    PlaceTrack(15);
    Engine::Get().BeginBuild();
    GameObject* bus = PlaceBus(0);
    auto* probe = bus->AddComponent<CollisionProbe>();
    Engine::Get().EndBuild();
    auto* vehicle = bus->GetComponent<VehicleController>();
    DriveInput input;
    input.throttle = 1.0f;
    input.steer = -1.0f;
    vehicle->SetDriveInput(input);
    runner.StepSeconds(1.2f);
    input.steer = 0.0f;
    vehicle->SetDriveInput(input);
    // Along the wall until just before the bend at 110.
    ASSERT_TRUE(runner.StepUntil([&] { return bus->transform()->position().z > 100.0f; },
                                 static_cast<int>(8.0f / runner.frameDelta())));
    EXPECT_LT(bus->transform()->position().x, -2.5f) << "the bus left the wall";
    EXPECT_EQ(BarrierHits(*probe), 1);
}

// The bus's side held against the outer barrier all through level 3's first bend (40 degrees
// at radius 150), moved along it step by step.
TEST_F(BarrierScrape, BrushingRoundABendIsOneCollision) {
    const TrackData& data = ShippedTrack(3);
    PlaceTrack(3);
    Engine::Get().BeginBuild();
    GameObject* bus = PlaceBus(0);
    auto* probe = bus->AddComponent<CollisionProbe>();
    Engine::Get().EndBuild();
    auto* body = bus->GetComponent<Rigidbody>();
    const std::vector<Vector3>& points = data.road.points;
    // The centreline point and direction at arc length s.
    auto along = [&](float s, Vector3& at, Vector3& direction) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const float length = glm::length(points[i + 1] - points[i]);
            if (s <= length) {
                direction = glm::normalize(points[i + 1] - points[i]);
                at = points[i] + direction * s;
                return;
            }
            s -= length;
        }
    };
    int steps = 0;
    for (float s = 112.0f; s < 212.0f; s += 0.4f, ++steps) {
        Vector3 centre(0.0f);
        Vector3 direction(0.0f, 0.0f, 1.0f);
        along(s, centre, direction);
        const Vector3 right(direction.z, 0.0f, -direction.x);
        // The bus's right side (half its 2.5 width) a hair into the barrier's face.
        bus->transform()->SetPosition(centre + right * (data.road.width * 0.5f - 1.23f));
        bus->transform()->SetEulerAngles(
            Vector3(0.0f, glm::degrees(std::atan2(direction.x, direction.z)), 0.0f));
        body->SetVelocity(Vector3(0.0f));
        runner.Step(1);
    }
    EXPECT_GT(steps, 200);
    EXPECT_EQ(BarrierHits(*probe), 1);
}

}  // namespace
