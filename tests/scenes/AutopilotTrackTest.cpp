/*
 * Runs one drive for each level from 1 to 15 and fails it for being slow or for touching something
 * on the way. The finish gets a probe that notes when it is entered, and the bus gets the driver
 * and a probe that collects its collisions. All of this is in place before the first frame is
 * stepped, and the two probes then supply the results.
 */
#include <cmath>

#include "SceneTestSupport.h"
#include "content/GameLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/vehicle/AiCarController.h"
#include "tracks/TrackNames.h"

using namespace br;

namespace {

// With no traffic, the autopilot (the opponent's AI driver placed on the player's starter bus)
// drives each track from "Player_posi" into the finish trigger well inside the time limit.
class AutopilotFinishes : public SceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(AutopilotFinishes, WithinThreeQuartersOfTheTimeLimit) {
    const TrackData& data = ShippedTrack(GetParam());
    PlaceTrack(data.level);
    GameObject* finish = GameObject::Find("Finish");
    ASSERT_NE(finish, nullptr);
    auto* probe = finish->AddComponent<EntryProbe>();

    Engine::Get().BeginBuild();
    GameObject* bus = PlaceBus(0);
    auto* driver = bus->AddComponent<AiCarController>();
    driver->obstacleLayerMask = Layers::DriverObstacles;
    driver->groundLayerMask = Layers::DriverGround;
    auto* bumps = bus->AddComponent<CollisionProbe>();
    Engine::Get().EndBuild();

    const float allowed = 0.75f * data.timeLimit;
    // Rounding up keeps a partial frame from shortening the allowance. A limit of 80 s allows 60
    // s, which at 0.02 s a frame would be 3000 frames.
    const int frames = static_cast<int>(std::ceil(allowed / runner.frameDelta()));
    const float started = Time::time();
    const bool finished = runner.StepUntil([&] { return probe->entered; }, frames);
    // Stops here if the finish was not entered, because the entry time read below would then mean
    // nothing.
    ASSERT_TRUE(finished) << data.name << ": bus at " << bus->transform()->position().x << ", "
                          << bus->transform()->position().z << " after " << allowed << " s";
    const float took = probe->enteredAt - started;
    EXPECT_LE(took, allowed);
    RecordProperty("seconds", std::to_string(took));
    // The driving line keeps clear of barriers, roadworks and scenery.
    for (const std::string& hit : bumps->hits) ADD_FAILURE() << "bus hit " << hit;
    std::printf("level %d: finish after %.1f s of %.0f\n", data.level, took, data.timeLimit);
}

// The end of Range is exclusive, so 16 makes level 15 the last.
INSTANTIATE_TEST_SUITE_P(Shipped, AutopilotFinishes, ::testing::Range(1, 16),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
