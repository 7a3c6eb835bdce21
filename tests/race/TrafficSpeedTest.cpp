/*
 * Checks how the speed controller changes a vehicle's top speed over time, for race opponents and
 * for other cars. It works through the driver's maxSpeed, so the tests build a vehicle with a
 * disabled driver, let one frame record the starting speed, then advance the clock and read
 * maxSpeed back.
 */
#include "GameTest.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/vehicle/AiCarController.h"
#include "race/SpeedController.h"

using namespace br;

namespace {

class TrafficSpeedTest : public GameTest {
protected:
    TrafficSpeedTest() : GameTest(0.05f) {}
    void SetUp() override {
        GameTest::SetUp();
        // A fixed seed makes the random draws the same on each run.
        Random::InitState(3);
    }

    // A vehicle whose AI driver stays switched off: only its top speed matters here.
    SpeedController* MakeVehicle(bool opponent, float topSpeed) {
        Engine::Get().BeginBuild();
        vehicle = GameObject::Create("Vehicle");
        driver = vehicle->AddComponent<AiCarController>();
        driver->maxSpeed = topSpeed;
        driver->SetEnabled(false);
        auto* speed = vehicle->AddComponent<SpeedController>();
        speed->IsMultiplayerAi = opponent;
        Engine::Get().EndBuild();
        return speed;
    }

    GameObject* vehicle = nullptr;
    AiCarController* driver = nullptr;
};

TEST_F(TrafficSpeedTest, OpponentAlternatesPlus20AndMinus10) {
    SpeedController* speed = MakeVehicle(true, 100.0f);
    runner.Step(1);
    EXPECT_FLOAT_EQ(speed->Speed, 100.0f);
    struct Sample {
        float at;
        float expected;
    };
    // Seconds after the start step: +20 from 2 s, -10 from 5 s, +20 from 8 s, -10 from 11 s.
    const Sample samples[] = {{1.9f, 100.0f}, {2.1f, 120.0f}, {4.9f, 120.0f},
                              {5.1f, 90.0f},  {8.1f, 120.0f}, {11.1f, 90.0f}};
    // Sample times are absolute while StepSeconds() takes a duration, so each pass advances by the
    // difference. Both changes apply to the recorded 100, not to the current value: after 120
    // comes 100 - 10 = 90, not 110.
    float now = 0.0f;
    for (const Sample& s : samples) {
        runner.StepSeconds(s.at - now);
        now = s.at;
        EXPECT_FLOAT_EQ(driver->maxSpeed, s.expected) << s.at;
    }
}

TEST_F(TrafficSpeedTest, OtherCarsKeepTheirSpeed30SecondsThenDraw50To149) {
    SpeedController* speed = MakeVehicle(false, 70.0f);
    runner.Step(1);
    runner.StepSeconds(29.9f);
    EXPECT_FLOAT_EQ(driver->maxSpeed, 70.0f);
    EXPECT_FLOAT_EQ(speed->Speed, 70.0f);
    // The first reading falls at 34.9 s, past the 30 s wait. Draws are whole numbers, so the cast
    // to int must not change them.
    for (int draw = 0; draw < 40; ++draw) {
        runner.StepSeconds(5.0f);
        const float top = driver->maxSpeed;
        EXPECT_GE(top, 50.0f);
        EXPECT_LE(top, 149.0f);
        EXPECT_EQ(top, static_cast<float>(static_cast<int>(top)));
    }
}

}  // namespace
