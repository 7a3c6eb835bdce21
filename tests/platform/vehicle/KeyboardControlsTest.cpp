/*
 * Checks that scripted key presses work the on-screen controls. A key goes from ScriptedInput
 * through InputSystem when the runner steps, KeyboardControls turns it into a press on the
 * OnScreenControls beside it, and the test reads the result from input(). No vehicle or road is
 * needed. Engine and Input are global, so both are reset before and after each test.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/vehicle/KeyboardControls.h"
#include "platform/vehicle/OnScreenControls.h"

namespace br {
namespace {

class KeyboardControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Input::ResetState();
        Engine::Get().AddSystem(&inputSystem);
        GameObject* set = GameObject::Create("Controlls");
        controls = set->AddComponent<OnScreenControls>();
        set->AddComponent<KeyboardControls>();
    }
    void TearDown() override {
        // The engine was given a pointer to a member of this fixture, so it has to let go before
        // the fixture is destroyed.
        Engine::Get().RemoveSystem(&inputSystem);
        Engine::Get().Reset();
        Input::ResetState();
    }
    void Hold(KeyCode key) {
        keys.PressKey(key);
        runner.Step();
    }
    void Release(KeyCode key) {
        keys.ReleaseKey(key);
        runner.Step();
    }

    // Declared before inputSystem, which is given its address and is destroyed first.
    ScriptedInput keys;
    InputSystem inputSystem{&keys};
    HeadlessRunner runner;
    OnScreenControls* controls = nullptr;
};

TEST_F(KeyboardControlsTest, KeysPressTheSetsControlsInEveryMode) {
    struct Case {
        int mode;
        KeyCode key;
        float steer;
    };
    const Case cases[] = {
        {OnScreenControls::ArrowButtons, KeyCode::LeftArrow, -1.0f},
        {OnScreenControls::ArrowButtons, KeyCode::D, 1.0f},
        {OnScreenControls::Tilt, KeyCode::A, -1.0f},
        {OnScreenControls::SteeringWheel, KeyCode::RightArrow, 1.0f},
    };
    for (const Case& c : cases) {
        controls->ChangeController(c.mode);
        Hold(c.key);
        EXPECT_FLOAT_EQ(controls->input().steer, c.steer) << "mode " << c.mode;
        Release(c.key);
        EXPECT_FLOAT_EQ(controls->input().steer, 0.0f) << "mode " << c.mode;
    }
    Hold(KeyCode::W);
    Hold(KeyCode::LeftShift);
    EXPECT_FLOAT_EQ(controls->input().throttle, 1.0f);
    EXPECT_FLOAT_EQ(controls->input().boost, 1.0f);
    Release(KeyCode::W);
    Hold(KeyCode::DownArrow);
    EXPECT_FLOAT_EQ(controls->input().throttle, 0.0f);
    EXPECT_FLOAT_EQ(controls->input().brake, 1.0f);
}

TEST_F(KeyboardControlsTest, HiddenSetIgnoresKeysAndTouchesAreNotOverwritten) {
    controls->gameObject()->SetActive(false);
    Hold(KeyCode::UpArrow);
    EXPECT_FLOAT_EQ(controls->input().throttle, 0.0f) << "held back with the set";
    // The key is let go before the set is shown again, so it can't disturb the wheel check below.
    Release(KeyCode::UpArrow);

    controls->gameObject()->SetActive(true);
    controls->ChangeController(OnScreenControls::SteeringWheel);
    controls->SetWheelAngle(controls->maxWheelAngle / 2.0f);  // a finger on the wheel
    // No key is down during these steps, so the keyboard must not write a steer of 0 over the
    // touch: half the maximum angle stays 0.5.
    runner.Step(3);
    EXPECT_FLOAT_EQ(controls->input().steer, 0.5f);
}

}  // namespace
}  // namespace br
