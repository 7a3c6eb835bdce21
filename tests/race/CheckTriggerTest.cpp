/*
 * Exercises contact handling in a running race: wall hits, finish, fail and booster zones, traffic
 * and scripted cars. A test sets level and mode first, then calls BuildRace and steps the engine
 * so that the bus exists before Bus() is used. Contacts come from direct OnCollisionEnter calls or
 * from teleporting an object into a tagged trigger box and stepping on. Results are read from the
 * shared flags in ui, level and LevelCompletePage, and from the fixture's jingle counter.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/PathMover.h"
#include "platform/vehicle/VehicleController.h"
#include "race/CheckTrigger.h"
#include "race/IngameManager.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/UIManager.h"

using namespace br;

namespace {

// hitsToFail is the exact number of collisions that empties a health of 100, so 10 fits a cost of
// 10 a hit and 5 a cost of 20.
struct DamageCase {
    int level;
    int hitsToFail;
};

class CheckTriggerDamageTest : public RaceFixture,
                               public ::testing::WithParamInterface<DamageCase> {};

// Call it after BuildRace and before stepping. The tag tells the zones apart, and the box is
// centred on the position: at y = 1 with height 10 it spans -4 to 6, which covers a bus standing
// on the ground.
GameObject* MakeZone(const char* tag, Vector3 position) {
    GameObject* zone = GameObject::Create(tag);
    zone->SetTag(tag);
    zone->transform()->SetPosition(position);
    auto* box = zone->AddComponent<BoxCollider>();
    box->size = Vector3(30.0f, 10.0f, 4.0f);
    box->isTrigger = true;
    zone->AddComponent<CheckTrigger>();
    return zone;
}

}  // namespace

TEST_P(CheckTriggerDamageTest, EveryCollisionCostsHealthUntilTheLevelFails) {
    LevelSelectionPage::CurrentLevel = GetParam().level;
    BuildRace();
    // A single step spawns the bus; longer stepping would let it land, and landing costs health
    // too.
    Step();
    auto* contacts = Bus()->GetComponent<CheckTrigger>();
    // Health is set back to full so that the count below starts from a known 100 whatever the
    // spawn did.
    level->DamageAmount = 100.0f;
    Collision wall;
    // Runs one hit short of failing: with hitsToFail 10, nine hits must leave some health and the
    // tenth, made below, must empty it.
    for (int hit = 1; hit < GetParam().hitsToFail; ++hit) contacts->OnCollisionEnter(wall);
    EXPECT_FALSE(ui->IsLevelFail);
    EXPECT_GT(level->DamageAmount, 0.0f);
    contacts->OnCollisionEnter(wall);
    EXPECT_TRUE(ui->IsLevelFail);
    EXPECT_EQ(level->DamageAmount, 0.0f);
    // Once empty, further collisions change nothing.
    contacts->OnCollisionEnter(wall);
    EXPECT_EQ(level->DamageAmount, 0.0f);
}

// Levels 2 and 3 sit on either side of the step from 10 hits to 5; levels 1 and 15 are the outer
// ends.
INSTANTIATE_TEST_SUITE_P(Levels, CheckTriggerDamageTest,
                         ::testing::Values(DamageCase{1, 10}, DamageCase{2, 10}, DamageCase{3, 5},
                                           DamageCase{15, 5}));

using CheckTriggerTest = RaceFixture;

TEST_F(CheckTriggerTest, LandingOnTheGroundIsACollision) {
    LevelSelectionPage::CurrentLevel = 2;
    BuildRace();
    // The bus starts with its underside 0.1 above the ground, so within a second it drops and
    // touches down once: 100 - 10 = 90, and the bar shows 90 / 100 = 0.9.
    StepSeconds(1.0f);
    EXPECT_EQ(level->DamageAmount, 90.0f);
    EXPECT_NEAR(damageBar->fillAmount(), 0.9f, 1e-5f);
}

TEST_F(CheckTriggerTest, MultiplayerTakesNoDamage) {
    Menu::isSinglePlayer = false;
    BuildRace();
    // The bus lands during this second, so both a real contact and the direct call below have to
    // leave health at 100.
    StepSeconds(1.0f);
    Bus()->GetComponent<CheckTrigger>()->OnCollisionEnter(Collision{});
    EXPECT_EQ(level->DamageAmount, 100.0f);
}

TEST_F(CheckTriggerTest, ReachingTheFinishOpensTheCompletePageOnce) {
    BuildRace();
    StepSeconds(0.5f);
    Teleport(Bus(), finishPosition);
    StepSeconds(0.2f);
    EXPECT_TRUE(ui->IsLevelComplete);
    EXPECT_EQ(winJingles, 1);
    // Hidden by the page, so the bus leaves the zone; entering again changes nothing.
    Bus()->SetActive(true);
    // Moving away first makes the next teleport a fresh entry into the zone instead of a continued
    // stay.
    Teleport(Bus(), Vector3(0.0f, 1.6f, 0.0f));
    StepSeconds(0.2f);
    Teleport(Bus(), finishPosition);
    StepSeconds(0.2f);
    EXPECT_EQ(winJingles, 1);
    // A single-player finish has no race winner, so the flag stays clear although the level was
    // completed.
    EXPECT_FALSE(LevelCompletePage::IsPlayerFirst);
}

TEST_F(CheckTriggerTest, FinishAfterFailOpensNothing) {
    BuildRace();
    StepSeconds(0.5f);
    // Failing hides the bus, which is why it is switched on again before being moved; a hidden bus
    // would not test the finish zone.
    ui->ShowLevelFail();
    Bus()->SetActive(true);
    Teleport(Bus(), finishPosition);
    StepSeconds(0.2f);
    EXPECT_FALSE(ui->IsLevelComplete);
    EXPECT_FALSE(complete->gameObject()->activeSelf());
}

TEST_F(CheckTriggerTest, FailZoneFailsTheLevel) {
    BuildRace();
    MakeZone("FailCube", Vector3(0.0f, 1.0f, 50.0f));
    StepSeconds(0.5f);
    // The bus is 10 long and the zone 4 deep, so at z = 50 the bus reaches from 45 to 55 and
    // covers the zone's 48 to 52.
    Teleport(Bus(), Vector3(0.0f, 1.6f, 50.0f));
    StepSeconds(0.2f);
    EXPECT_TRUE(ui->IsLevelFail);
    EXPECT_TRUE(fail->gameObject()->activeSelf());
}

TEST_F(CheckTriggerTest, BoosterZoneLeavesTheBoostOn) {
    BuildRace();
    MakeZone("Booster", Vector3(0.0f, 1.0f, 50.0f));
    StepSeconds(0.5f);
    Teleport(Bus(), Vector3(0.0f, 1.6f, 50.0f));
    StepSeconds(0.2f);
    // Leaving the zone is the point here: the boost must still be on after the exit, not just
    // while the bus is inside.
    Teleport(Bus(), Vector3(0.0f, 1.6f, 0.0f));
    StepSeconds(0.2f);
    EXPECT_EQ(Bus()->GetComponent<VehicleController>()->boostInput, 1.0f);
}

// An "AI" object in a single-player level is ordinary traffic. It raises isAiReached but decides
// no winner and opens no page, since the bus is still at the start.
TEST_F(CheckTriggerTest, TrafficInTheFinishOnlyRaisesAiReached) {
    BuildRace();
    StepSeconds(0.5f);
    GameObject* car = GameObject::Create("TrafficCar");
    car->SetTag("AI");
    car->AddComponent<Rigidbody>();
    car->AddComponent<BoxCollider>()->size = Vector3(2.0f);
    car->transform()->SetPosition(finishPosition);
    StepSeconds(0.2f);
    EXPECT_TRUE(ui->isAiReached);
    EXPECT_FALSE(LevelCompletePage::IsAiFirst);
    EXPECT_FALSE(LevelCompletePage::IsPlayerFirst);
    EXPECT_FALSE(ui->IsLevelComplete);
}

TEST_F(CheckTriggerTest, OpponentFirstWinsTheRace) {
    Menu::isSinglePlayer = false;
    BuildRace();
    StepSeconds(0.5f);
    // The two vehicles are put 8 to either side of the centre. Each is 2.5 wide, so they stay
    // clear of one another and still fit inside the zone's half width of 15.
    Teleport(Opponent(), finishPosition + Vector3(8.0f, 0.0f, 0.0f));
    StepSeconds(0.2f);
    EXPECT_TRUE(LevelCompletePage::IsAiFirst);
    EXPECT_TRUE(ui->isAiReached);
    // The opponent's arrival settles the winner, but the page waits until the player's bus arrives
    // as well.
    EXPECT_FALSE(complete->gameObject()->activeSelf());
    Teleport(Bus(), finishPosition - Vector3(8.0f, 0.0f, 0.0f));
    StepSeconds(0.2f);
    EXPECT_FALSE(LevelCompletePage::IsPlayerFirst);
    EXPECT_TRUE(complete->gameObject()->activeSelf());
}

// Mirror of the previous test: the first arrival fixes the result, and the opponent coming in
// later must not overturn it.
TEST_F(CheckTriggerTest, PlayerFirstWinsTheRace) {
    Menu::isSinglePlayer = false;
    BuildRace();
    StepSeconds(0.5f);
    Teleport(Bus(), finishPosition - Vector3(8.0f, 0.0f, 0.0f));
    StepSeconds(0.2f);
    Teleport(Opponent(), finishPosition + Vector3(8.0f, 0.0f, 0.0f));
    StepSeconds(0.2f);
    EXPECT_TRUE(LevelCompletePage::IsPlayerFirst);
    EXPECT_FALSE(LevelCompletePage::IsAiFirst);
}

TEST_F(CheckTriggerTest, ShieldEffectStartsHidden) {
    BuildRace();
    Step();
    auto* contacts = Bus()->GetComponent<CheckTrigger>();
    // The fixture does not switch the effect off itself, so finding it hidden after one step shows
    // that the race start did it.
    EXPECT_FALSE(contacts->ShieldEffect->activeSelf());
    contacts->ShowShieldEffect();
    EXPECT_TRUE(contacts->ShieldEffect->activeSelf());
}

TEST_F(CheckTriggerTest, ScriptedCarZoneStartsItsCarOnceAndIsInvisible) {
    BuildRace();
    GameObject* zone = MakeZone("AI_CAR_TRIGGER", Vector3(0.0f, 1.0f, 50.0f));
    auto* look = zone->AddComponent<MeshRenderer>();
    auto* car = GameObject::Create("ScriptedCar")->AddComponent<PathMover>();
    // The path runs along x = 40, well away from the bus at x = 0, so the scripted car cannot hit
    // it.
    car->SetPoints({Vector3(40.0f, 0.5f, 60.0f), Vector3(40.0f, 0.5f, 160.0f)});
    // The car is assigned before the first step, so the zone is complete when it starts up.
    zone->GetComponent<CheckTrigger>()->AICar = car;
    StepSeconds(0.5f);
    EXPECT_FALSE(look->enabled());
    EXPECT_FALSE(car->isMoving());

    Teleport(Bus(), Vector3(0.0f, 1.6f, 50.0f));
    StepSeconds(0.2f);
    EXPECT_TRUE(car->isMoving());
    // The disabled collider is what marks the zone as spent.
    EXPECT_FALSE(zone->GetComponent<BoxCollider>()->enabled());

    // The spent zone stays inert: driving through it again does not restart the car.
    car->Stop();
    Teleport(Bus(), Vector3(0.0f, 1.6f, 0.0f));
    StepSeconds(0.2f);
    Teleport(Bus(), Vector3(0.0f, 1.6f, 50.0f));
    StepSeconds(0.2f);
    EXPECT_FALSE(car->isMoving());
}
