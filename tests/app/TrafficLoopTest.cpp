#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>

#include "HeadlessRace.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Rigidbody.h"
#include "race/IngameManager.h"
#include "race/MovingAICar.h"
#include "race/UIManager.h"
#include "tracks/TrackNames.h"

using namespace br;

namespace {

// The traffic never touches a bus that stands still at the start, on the wide and the narrow
// roads where oncoming cars once turned across it at the end of their routes.
TEST(TrafficLoopTest, StandingBusKeepsItsHealthForFortySeconds) {
    for (const int level : {4, 6, 9, 15}) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            HeadlessRace::Options options;
            options.level = level;
            options.seed = seed;
            options.autopilot = false;
            options.maxSeconds = 40.0f;
            const HeadlessRace run = HeadlessRace::Run(options);
            SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed) +
                         ": " + run.Summary());
            EXPECT_EQ(run.result, "timeout");
            EXPECT_EQ(run.health, 100.0f);
            EXPECT_TRUE(run.collisions.empty());
            EXPECT_LE(run.longestWedge, 5.0f);
        }
    }
}

// A forward traffic car on level 3 drives its route lap after lap: round the bay before the
// finish, back in the oncoming lane, round the bulb behind the start and on to where it joined.
TEST(TrafficLoopTest, TrafficCarDrivesTwoLapsOfItsRoute) {
    Ref<MovingAICar> car;
    bool found = false;
    int laps = 0;
    int last = -1;
    float still = 0.0f;
    float longestStill = 0.0f;
    HeadlessRace::Options options;
    options.level = 3;
    options.autopilot = false;
    options.maxSeconds = 300.0f;
    options.everyFrame = [&](HeadlessRunner& runner) {
        // The level's clock stays away from its time-up offer.
        UIManager::GameTimer = 60.0f;
        if (!found) {
            Engine::Get().ForEachObject([&](GameObject& object) {
                auto* driver = object.GetComponent<MovingAICar>();
                if (!driver || !driver->Ismoving || !driver->waypointContainer ||
                    driver->waypointContainer->name() != TrackNames::StartRoute) {
                    return true;
                }
                car = driver;
                found = true;
                return false;
            });
            return;
        }
        // A lap ends where the car heads back to its start waypoint: the index falls.
        if (car->currentWaypoint < last) ++laps;
        last = car->currentWaypoint;
        const Rigidbody* body = car->Myrigidbody.Get();
        const bool waiting = car->IsRedSignal || car->Isslowdown || body->isKinematic;
        still =
            !waiting && glm::length(body->velocity()) < 0.5f ? still + runner.frameDelta() : 0.0f;
        longestStill = std::max(longestStill, still);
        // Done once the second lap has come back past the start waypoint.
        if (laps == 2 && car->currentWaypoint > 40 && UIManager::Obj) {
            UIManager::Obj->ShowLevelFail();
        }
    };
    const HeadlessRace run = HeadlessRace::Run(options);
    ASSERT_TRUE(found) << "no forward traffic car started: " << run.Summary();
    EXPECT_EQ(laps, 2) << "after " << run.seconds << " s at waypoint " << last;
    EXPECT_LT(run.seconds, 280.0f);
    EXPECT_LE(longestStill, 5.0f);
}

// Holding the brake from the start backs the bus into the turning bulb behind it, whose wall
// stops it: a barrier the player sees, not a fail zone nobody shows.
TEST(TrafficLoopTest, ReversingFromTheStartMeetsTheWallBehindIt) {
    ScriptedInput keys;
    keys.PressKey(KeyCode::DownArrow);
    HeadlessRace::Options options;
    options.level = 2;
    options.autopilot = false;
    options.input = &keys;
    options.maxSeconds = 40.0f;
    bool walled = false;
    options.everyFrame = [&](HeadlessRunner&) { UIManager::GameTimer = 60.0f; };
    const HeadlessRace run = HeadlessRace::Run(options);
    for (const std::string& hit : run.collisions) {
        if (hit.find("/Walls/Wall_0") != std::string::npos) walled = true;
    }
    EXPECT_TRUE(walled) << run.Summary();
    EXPECT_EQ(run.result, "timeout") << run.Summary();
}

}  // namespace
