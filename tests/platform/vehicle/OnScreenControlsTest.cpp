/*
 * Checks how arrows, tilt and wheel become a steer value, and how pedals and mode changes behave.
 * The first test calls the controls directly and reads input(), where steer comes from the current
 * mode's control alone and the throttle is the same in each mode. The second goes through the
 * operation table by name and follows the throttle on to a linked bus.
 */
#include "VehicleFixture.h"
#include "platform/vehicle/OnScreenControls.h"

using namespace br;

class OnScreenControlsTest : public VehicleFixture {};

TEST_F(OnScreenControlsTest, EachModeSteersFromItsOwnControl) {
    auto* controls = GameObject::Create("Controlls")->AddComponent<OnScreenControls>();
    struct Case {
        int mode;
        float expectedSteer;
    };
    // Right arrow held, tilt 0.25 left, wheel at 45 of 90 degrees right.
    for (const Case& c : {Case{0, 1.0f}, Case{1, -0.25f}, Case{2, 0.5f}}) {
        controls->ChangeController(c.mode);
        controls->RightDown();
        controls->SetTilt(-0.25f);
        controls->SetWheelAngle(45.0f);
        controls->GasDown();
        EXPECT_EQ(controls->controllerMode, c.mode);
        EXPECT_FLOAT_EQ(controls->input().steer, c.expectedSteer) << c.mode;
        EXPECT_EQ(controls->input().throttle, 1.0f);
    }
    // 7 is no valid mode and must leave 2, set by the last case; NextController then wraps from 2
    // to 0.
    controls->ChangeController(7);
    EXPECT_EQ(controls->controllerMode, 2);
    controls->NextController();
    EXPECT_EQ(controls->controllerMode, 0);
    controls->BrakeDown();
    controls->BoostDown();
    EXPECT_EQ(controls->input().brake, 1.0f);
    EXPECT_EQ(controls->input().boost, 1.0f);
    controls->ReleaseAll();
    EXPECT_EQ(controls->input().throttle, 0.0f);
    EXPECT_EQ(controls->input().steer, 0.0f);
}

TEST_F(OnScreenControlsTest, ButtonsReachTheVehicleByName) {
    Road(40.0f, 400.0f);
    VehicleController* bus = Bus(Vector3(0.0f, 0.05f, 0.0f));
    auto* controls = GameObject::Create("Controlls")->AddComponent<OnScreenControls>();
    controls->vehicle = bus;
    const OperationTable& ops = controls->Operations();
    ASSERT_NE(ops.Find("ChangeController"), nullptr);
    ops.Find("GasDown")->invoke(*controls, {});
    runner.StepSeconds(2.0f);
    EXPECT_EQ(bus->driveInput().throttle, 1.0f);
    EXPECT_GT(bus->currentSpeed(), 5.0f);
    // Arguments go in as a list of values: one mode here, none for GasDown above.
    const OperationValue mode[] = {0};
    ops.Find("ChangeController")->invoke(*controls, mode);
    EXPECT_EQ(controls->controllerMode, 0);
}
