/*
 * Measures how the bus drives on a flat road: standing still, top speed, boost, turning, and
 * braking into reverse. The driving tests go through Drive, which sets one input, steps the runner
 * and gathers the lowest up.y and the time a speed mark was passed. A second call to Drive carries
 * on from the speed the first one left, so the order of calls makes up the manoeuvre.
 */
#include <cmath>

#include "VehicleFixture.h"
#include "platform/core/Log.h"
#include "platform/physics/WheelCollider.h"

using namespace br;

class VehicleControllerTest : public VehicleFixture {
protected:
    // Drives with the given input, returning the lowest "up" seen and the first time the bus
    // passed `mark` km/h (or -1).
    std::pair<float, float> Drive(VehicleController* bus, const DriveInput& input, float seconds,
                                  float mark = 1e9f) {
        bus->SetDriveInput(input);
        float lowestUp = 1.0f;
        float reached = -1.0f;
        const int frames = static_cast<int>(seconds / 0.02f);
        for (int i = 0; i < frames; ++i) {
            runner.Step(1);
            lowestUp = std::min(lowestUp, bus->transform()->up().y);
            // Only the first passing is kept. The step has already run, so i = 399 gives 400 *
            // 0.02 = 8 s. The default mark of 1e9 is out of reach and leaves -1.
            if (reached < 0.0f && bus->currentSpeed() >= mark) reached = (i + 1) * 0.02f;
        }
        return {lowestUp, reached};
    }
};

TEST_F(VehicleControllerTest, FindsItsWheelsAndStandsStillWithoutInput) {
    Road(40.0f, 400.0f);
    VehicleController* bus = Bus(Vector3(0.0f, 0.05f, 0.0f));
    // The fixture names all four wheels alike and assigns none, so the controller has to find them
    // and put each in its slot: left is -x, front is +z.
    ASSERT_TRUE(bus->FrontLeftWheel && bus->RearRightWheel);
    EXPECT_LT(bus->FrontLeftWheel->transform()->localPosition().x, 0.0f);
    EXPECT_GT(bus->FrontLeftWheel->transform()->localPosition().z, 0.0f);
    EXPECT_GT(bus->RearRightWheel->transform()->localPosition().x, 0.0f);
    runner.StepSeconds(3.0f);
    EXPECT_NEAR(bus->currentSpeed(), 0.0f, 0.5f);
    EXPECT_TRUE(bus->FrontLeftWheel->isGrounded());
    EXPECT_NEAR(bus->GetComponent<Rigidbody>()->mass, 6000.0f, 1e-3f);
}

TEST_F(VehicleControllerTest, ReachesTopSpeedOnAFlatRoadAndStaysUpright) {
    Road(40.0f, 2000.0f);
    VehicleController* bus = Bus(Vector3(0.0f, 0.05f, -900.0f));
    // Lets the bus settle on its suspension before the run is timed.
    runner.StepSeconds(1.0f);
    const auto [lowestUp, reached] =
        Drive(bus, DriveInput{1.0f, 0.0f, 0.0f, 0.0f}, 16.0f, 0.95f * bus->maxSpeed);
    Log::Infof("bus reached 95% of {} km/h after {} s", bus->maxSpeed, reached);
    EXPECT_GT(reached, 6.0f);
    EXPECT_LT(reached, 14.0f);
    EXPECT_NEAR(bus->currentSpeed(), bus->maxSpeed, 4.0f);
    EXPECT_GT(lowestUp, 0.98f);
    // Straight ahead: no drift off the road's centre line.
    EXPECT_NEAR(bus->transform()->position().x, 0.0f, 1.0f);
}

TEST_F(VehicleControllerTest, BoostRaisesTopSpeed) {
    Road(40.0f, 3000.0f);
    VehicleController* bus = Bus(Vector3(0.0f, 0.05f, -1400.0f));
    const float normalTop = bus->TopSpeed();
    // TopSpeed is read before this line, because with boost on it returns the raised limit.
    bus->boostInput = 1.0f;
    EXPECT_TRUE(bus->boosting());
    EXPECT_NEAR(bus->TopSpeed(), normalTop * 1.3f, 1e-3f);
    Drive(bus, DriveInput{1.0f, 0.0f, 0.0f, 0.0f}, 20.0f);
    EXPECT_GT(bus->currentSpeed(), normalTop + 15.0f);
    EXPECT_LT(bus->currentSpeed(), bus->TopSpeed() + 4.0f);
}

TEST_F(VehicleControllerTest, FullLockTurnAtSpeedStaysUpright) {
    Road(1000.0f, 1000.0f);
    VehicleController* bus = Bus(Vector3(0.0f, 0.05f, -300.0f));
    Drive(bus, DriveInput{1.0f, 0.0f, 0.0f, 0.0f}, 12.0f);
    const float before = bus->transform()->eulerAngles().y;
    const auto [lowestUp, reached] = Drive(bus, DriveInput{1.0f, 0.0f, 1.0f, 0.0f}, 6.0f);
    (void)reached;
    EXPECT_GT(lowestUp, 0.9f);
    EXPECT_GT(bus->transform()->position().x, 10.0f);
    EXPECT_NE(bus->transform()->eulerAngles().y, before);
    // Steering lock shrinks with speed.
    EXPECT_LT(bus->SteerLimit(), bus->maxSteerAngle);
}

TEST_F(VehicleControllerTest, BrakesStopTheBusThenReverse) {
    Road(40.0f, 1000.0f);
    VehicleController* bus = Bus(Vector3(0.0f, 0.05f, -400.0f));
    Drive(bus, DriveInput{1.0f, 0.0f, 0.0f, 0.0f}, 8.0f);
    ASSERT_GT(bus->currentSpeed(), 50.0f);
    Drive(bus, DriveInput{0.0f, 1.0f, 0.0f, 0.0f}, 5.0f);
    // Holding the brake first stops the bus and then backs it up, which makes the speed negative.
    // With a maxReverseSpeed of 20, readings between -23 and 0 would pass.
    EXPECT_LT(bus->currentSpeed(), 0.0f);
    EXPECT_GT(bus->currentSpeed(), -bus->maxReverseSpeed - 3.0f);
}
