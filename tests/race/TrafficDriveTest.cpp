#include <algorithm>
#include <string>
#include <vector>

#include "TrafficTestScene.h"
#include "platform/core/Engine.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "race/MovingAICar.h"
#include "race/TrafficSignal.h"
#include "race/UIManager.h"

using namespace br;

namespace {

bool BrakeLightsOn(MovingAICar* car) {
    return car->Brakelights[0]->material().emissionColor.r > 0.5f &&
           car->Brakelights[1]->material().emissionColor.r > 0.5f;
}

class TrafficDriveTest : public TrafficScene {
protected:
    // A new scene: one car on a straight 600-unit route with the bus just behind it, woken and
    // driven for `seconds`. Table-driven tests start each case from here.
    MovingAICar* FreshCarOnStraightRoad(float seconds) {
        TearDown();
        SetUp();
        BuildRoute({0.0f, 300.0f, 600.0f});
        MovingAICar* car = SpawnCar(5.0f);
        StartScene();
        PlaceBus(Vector3(-6.0f, 0.0f, -20.0f));
        runner.StepSeconds(seconds);
        return car;
    }
};

TEST_F(TrafficDriveTest, SetUpFreezesTheCarWithWheelsOffAndLightsOff) {
    BuildRoute({0.0f, 100.0f, 200.0f});
    MovingAICar* car = SpawnCar(0.0f);
    StartScene();
    runner.StepSeconds(1.1f);
    EXPECT_EQ(car->waypointContainer.Get(), route);
    EXPECT_TRUE(BodyOf(car)->isKinematic);
    EXPECT_FALSE(car->Ismoving);
    EXPECT_TRUE(car->Isgrounded);
    EXPECT_FLOAT_EQ(car->FrontLeftWheel->radius, 0.0f);
    EXPECT_FALSE(car->FrontLeftWheel->enabled());
    EXPECT_EQ(car->FrontLeftWheel->gameObject()->layer(), 14);
    EXPECT_FLOAT_EQ(BodyOf(car)->centerOfMass().y, 0.6f);
    EXPECT_FALSE(BrakeLightsOn(car));
    // The paint came from one of the choices.
    const auto& paint = car->CarBody->GetComponent<MeshRenderer>()->material();
    EXPECT_TRUE(
        std::any_of(car->CarBodyMaterial.begin(), car->CarBodyMaterial.end(),
                    [&](const auto& choice) { return paint.mainTexture == choice->mainTexture; }));
}

// The bus at exactly 200 units leaves the car waiting; at 199 it starts.
TEST_F(TrafficDriveTest, CarWakesOnlyWhenTheBusIsCloserThan200) {
    struct Case {
        float distance;
        bool moves;
    };
    for (const Case& c : {Case{200.0f, false}, Case{199.0f, true}}) {
        SCOPED_TRACE(c.distance);
        TearDown();
        SetUp();
        BuildRoute({0.0f, 100.0f, 300.0f, 500.0f});
        MovingAICar* car = SpawnCar(10.0f);
        StartScene();
        PlaceBus(Vector3(0.0f, 0.0f, 10.0f - c.distance));
        runner.StepSeconds(1.05f);
        EXPECT_EQ(car->Ismoving, c.moves);
        EXPECT_EQ(BodyOf(car)->isKinematic, !c.moves);
        EXPECT_EQ(car->IsInvoking("CheckPlayer"), !c.moves);
        if (c.moves) {
            EXPECT_GE(car->Speedofvehicle, 10.0f);
            EXPECT_LE(car->Speedofvehicle, 49.0f);
            EXPECT_TRUE(car->FrontLeftWheel->enabled());
            EXPECT_FLOAT_EQ(car->RearRightWheel->radius, 0.75f);
        }
    }
}

// Below 30 the drag follows the speed (v / 10) and above it climbs by 1 a frame, so a drive
// strong enough to beat that drag holds the car at 30 without passing it.
TEST_F(TrafficDriveTest, CarFollowsItsWaypointsAndHoldsAbout30) {
    BuildRoute({0.0f, 100.0f, 200.0f, 300.0f, 400.0f, 500.0f, 600.0f, 700.0f});
    MovingAICar* car = SpawnCar(5.0f);
    StartScene();
    PlaceBus(Vector3(-6.0f, 0.0f, -20.0f));
    runner.StepSeconds(1.05f);
    ASSERT_TRUE(car->Ismoving);
    // The strength drawn at the start is 10 to 49; the strongest draws reach the hold.
    car->Speedofvehicle = 45.0f;

    runner.StepSeconds(2.0f);  // get up to speed
    float top = 0.0f;
    float low = 1000.0f;
    for (int i = 0; i < 120; ++i) {
        runner.Step(1);
        top = std::max(top, Speed(car));
        low = std::min(low, Speed(car));
    }
    EXPECT_GT(low, 28.5f);
    EXPECT_LT(top, 30.5f);
    // Joined at the waypoint seen ahead, and passed the ones it drove by.
    EXPECT_EQ(car->waypointname, "START_1");
    EXPECT_EQ(car->currentWaypoint, 2);
    EXPECT_NEAR(car->transform()->position().x, 0.0f, 0.5f);
    EXPECT_LT(std::abs(car->inputSteer), 0.05f);
}

// The drive strength is drawn anew on waking; whatever it is, the car never holds above 30.
TEST_F(TrafficDriveTest, WeakAndStrongDrivesNeverHoldAbove30) {
    for (float strength : {10.0f, 25.0f, 49.0f}) {
        SCOPED_TRACE(strength);
        MovingAICar* car = FreshCarOnStraightRoad(1.05f);
        ASSERT_TRUE(car->Ismoving);
        car->Speedofvehicle = strength;
        float top = 0.0f;
        for (int i = 0; i < 240; ++i) {
            runner.Step(1);
            top = std::max(top, Speed(car));
        }
        EXPECT_LT(top, 30.5f);
        EXPECT_GT(Speed(car), 10.0f);
    }
}

TEST_F(TrafficDriveTest, CarBrakesForAVehicleAhead) {
    BuildRoute({0.0f, 300.0f, 600.0f});
    MovingAICar* car = SpawnCar(5.0f);
    GameObject* stopped = MakeBlock("StoppedCar", "AI", Vector3(0.0f, 0.0f, 90.0f), 0.0f);
    StartScene();
    PlaceBus(Vector3(-6.0f, 0.0f, -20.0f));
    ASSERT_TRUE(runner.StepUntil([&] { return car->Isslowdown; }, 600));
    EXPECT_TRUE(BrakeLightsOn(car));
    runner.StepSeconds(2.0f);
    EXPECT_LT(Speed(car), 2.0f);
    EXPECT_LT(Z(car), stopped->transform()->position().z - 2.0f);
}

// Raw heading angles, compared without wrap-around.
TEST_F(TrafficDriveTest, RedSignalStopsACarOnlyByTheRawAngleRule) {
    struct Case {
        float car;
        float signal;
        const char* tag;
        bool stops;
    };
    const Case cases[] = {
        {10.0f, 190.0f, "Redsignal", true},    {0.0f, 175.0f, "Redsignal", true},
        {0.0f, 169.0f, "Redsignal", false},    {5.0f, 355.0f, "Redsignal", true},
        {10.0f, 190.0f, "Greensignal", false}, {200.0f, 20.0f, "Redsignal", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.car) + " / " + std::to_string(c.signal) + " " + c.tag);
        TearDown();
        SetUp();
        BuildRoute({-500.0f, 500.0f});
        MovingAICar* car = SpawnCar(0.0f, c.car);
        const Vector3 ahead = car->transform()->forward() * 30.0f;
        MakeBlock("Signal", c.tag, ahead, c.signal);
        StartScene();
        runner.Step(2);
        EXPECT_EQ(car->IsRedSignal, c.stops);
        EXPECT_EQ(BrakeLightsOn(car), c.stops);
        EXPECT_NEAR(car->currentangles.y, c.car, 0.01f);
        EXPECT_NEAR(car->Hittransformangles.y, c.signal, 0.01f);
    }
}

// Each halt suspends the driving step: a red signal in view is not even looked at.
TEST_F(TrafficDriveTest, PauseLevelOverAndAiReachedHaltTheDriving) {
    using Flag = bool UIManager::*;
    const std::pair<const char*, Flag> flags[] = {
        {"isGamePaused", &UIManager::isGamePaused},
        {"IsLevelComplete", &UIManager::IsLevelComplete},
        {"IsLevelFail", &UIManager::IsLevelFail},
        {"isAiReached", &UIManager::isAiReached},
    };
    for (const auto& [name, flag] : flags) {
        SCOPED_TRACE(name);
        MovingAICar* car = FreshCarOnStraightRoad(3.0f);
        ASSERT_TRUE(car->Ismoving);

        (UIManager::Obj.Get()->*flag) = true;
        // Far enough ahead that the car, rolling on, still has it in view afterwards.
        GameObject* signal = MakeBlock("Signal", "Redsignal",
                                       car->transform()->position() + Vector3(0, 0, 45.0f), 180.0f);
        signal->GetComponent<Collider>()->isTrigger = true;
        const int waypoint = car->currentWaypoint;
        // All four, so the car coasts straight on; the halted step must not drive them again.
        for (WheelCollider* wheel : {car->FrontLeftWheel.Get(), car->FrontRightWheel.Get(),
                                     car->RearLeftWheel.Get(), car->RearRightWheel.Get()}) {
            wheel->motorTorque = 0.0f;
        }
        runner.StepSeconds(0.5f);
        EXPECT_FALSE(car->IsRedSignal);
        EXPECT_FLOAT_EQ(car->FrontLeftWheel->motorTorque, 0.0f);
        EXPECT_EQ(car->currentWaypoint, waypoint);

        (UIManager::Obj.Get()->*flag) = false;
        runner.Step(2);
        printf("z=%f sig=%f hit=%s d=%f v=%f\n", Z(car), signal->transform()->position().z,
               car->hit.gameObject ? car->hit.gameObject->name().c_str() : "-", car->hit.distance,
               Speed(car));
        EXPECT_TRUE(car->IsRedSignal);
    }
}

TEST_F(TrafficDriveTest, CarsStopAtRedQueueBehindAndGoOnGreen) {
    BuildRoute({0.0f, 400.0f, 700.0f});
    MovingAICar* front = SpawnCar(35.0f);
    MovingAICar* behind = SpawnCar(5.0f);
    // A signal is a trigger, so the rays see it but nothing runs into it.
    GameObject* signal = MakeBlock("Signal", "Redsignal", Vector3(0.0f, 0.0f, 150.0f), 180.0f);
    signal->GetComponent<Collider>()->isTrigger = true;
    auto* cycle = signal->AddComponent<TrafficSignal>();
    cycle->redSeconds = 7.0f;
    cycle->greenSeconds = 60.0f;
    StartScene();

    // Waiting cars stay frozen where they stand, even with a car in view ahead.
    runner.StepSeconds(1.5f);
    EXPECT_TRUE(BodyOf(behind)->isKinematic);
    EXPECT_NEAR(Z(behind), 5.0f, 0.01f);
    EXPECT_NEAR(behind->transform()->position().y, 0.0f, 0.01f);

    PlaceBus(Vector3(-6.0f, 0.0f, -20.0f));
    ASSERT_TRUE(runner.StepUntil([&] { return front->Ismoving && behind->Ismoving; }, 90));
    front->Speedofvehicle = 45.0f;
    behind->Speedofvehicle = 45.0f;

    // The front car stops dead as soon as the signal's face (z 149.5) is within 50 of its
    // front ray origin (2.6 ahead of the car), give or take one frame's travel.
    ASSERT_TRUE(runner.StepUntil([&] { return front->IsRedSignal; }, 400));
    EXPECT_TRUE(BodyOf(front)->isKinematic);
    EXPECT_TRUE(BrakeLightsOn(front));
    // The car moves up to 0.6 (one physics step) between looks.
    EXPECT_GT(Z(front), 149.5f - 50.0f - 2.6f - 0.1f);
    EXPECT_LT(Z(front), 149.5f - 50.0f - 2.6f + 0.7f);
    // The car 30 behind has it within its 40-unit ray and stops in that frame or the next.
    ASSERT_TRUE(runner.StepUntil([&] { return behind->IsRedSignal; }, 2));
    EXPECT_TRUE(BodyOf(behind)->isKinematic);
    EXPECT_TRUE(BrakeLightsOn(behind));
    const float frontStop = Z(front);
    const float behindStop = Z(behind);
    EXPECT_GT(frontStop - behindStop, 20.0f);
    runner.StepSeconds(1.0f);
    EXPECT_NEAR(Z(front), frontStop, 0.01f);
    EXPECT_NEAR(Z(behind), behindStop, 0.01f);

    // Green: the front car goes, and the car behind in the first frame it sees that.
    ASSERT_TRUE(runner.StepUntil([&] { return !front->IsRedSignal; }, 600));
    EXPECT_TRUE(signal->CompareTag("Greensignal"));
    EXPECT_FALSE(BrakeLightsOn(front));
    ASSERT_TRUE(runner.StepUntil([&] { return !behind->IsRedSignal; }, 1));
    EXPECT_FALSE(BodyOf(behind)->isKinematic);
    runner.StepSeconds(4.0f);
    EXPECT_GT(Z(front), 150.0f);
    EXPECT_GT(Z(behind), frontStop);
}

// Development aid: the space key starts every waiting car at once, bus or no bus.
TEST_F(TrafficDriveTest, SpaceKeyStartsEveryWaitingCar) {
    BuildRoute({0.0f, 300.0f, 600.0f});
    MovingAICar* first = SpawnCar(5.0f);
    MovingAICar* second = SpawnCar(100.0f);
    StartScene();
    runner.StepSeconds(1.5f);
    ASSERT_FALSE(first->Ismoving);

    script.PressKey(KeyCode::Space);
    runner.Step(1);
    script.ReleaseKey(KeyCode::Space);
    for (MovingAICar* car : {first, second}) {
        EXPECT_TRUE(car->Ismoving);
        EXPECT_FALSE(BodyOf(car)->isKinematic);
        EXPECT_FALSE(car->IsInvoking("CheckPlayer"));
    }
    runner.StepSeconds(2.0f);
    EXPECT_GT(Z(first), 15.0f);
    EXPECT_GT(Z(second), 110.0f);
}

TEST_F(TrafficDriveTest, EndOfPathStartsTheNextLapWithA3SecondBoost) {
    BuildRoute({10.0f, 30.0f, 50.0f, 70.0f, 90.0f, 110.0f});
    MovingAICar* car = SpawnCar(10.0f);
    StartScene();
    PlaceBus(Vector3(-6.0f, 0.0f, -20.0f));
    runner.StepSeconds(1.05f);
    ASSERT_TRUE(car->Ismoving);
    ASSERT_TRUE(car->Isonlyonce);
    const std::string start = car->waypointname;
    const float strength = car->Speedofvehicle;

    ASSERT_TRUE(runner.StepUntil([&] { return car->FrontLeftWheel->mass == 1500.0f; }, 900));
    EXPECT_TRUE(car->Ismoving);
    EXPECT_FLOAT_EQ(car->Speedofvehicle, strength + 30.0f);
    EXPECT_EQ(car->waypoints[car->currentWaypoint]->name(), start);
    EXPECT_TRUE(car->IsInvoking("Makenormalspeed"));
    runner.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(car->Speedofvehicle, strength - 5.0f);
    EXPECT_FLOAT_EQ(car->RearRightWheel->mass, 1000.0f);
}

TEST_F(TrafficDriveTest, ReverseRouteStartingAtIndexOneNeverDrives) {
    BuildRoute({0.0f, 100.0f, 200.0f});
    MovingAICar* car = SpawnCar(190.0f, 180.0f);
    car->Istwoway = true;
    StartScene();
    PlaceBus(Vector3(-6.0f, 0.0f, 100.0f));
    runner.StepSeconds(1.05f);
    ASSERT_TRUE(car->Ismoving);
    car->currentWaypoint = 1;
    car->FrontLeftWheel->motorTorque = 0.0f;
    runner.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(car->FrontLeftWheel->motorTorque, 0.0f);
    EXPECT_EQ(car->currentWaypoint, 1);
}

TEST_F(TrafficDriveTest, AnObstacleStopsTheCarForGood) {
    BuildRoute({0.0f, 300.0f, 600.0f});
    MovingAICar* car = SpawnCar(5.0f);
    // The look-ahead ignores obstacles; only the contact stops the car.
    MakeBlock("Obstacle", "Obstacle", Vector3(0.0f, 0.0f, 60.0f), 0.0f);
    StartScene();
    PlaceBus(Vector3(-6.0f, 0.0f, -20.0f));
    ASSERT_TRUE(runner.StepUntil([&] { return !car->Ismoving && Z(car) > 20.0f; }, 600));
    EXPECT_FALSE(car->FrontLeftWheel->enabled());
    runner.StepSeconds(2.0f);
    EXPECT_FALSE(car->Ismoving);
}

}  // namespace
