/*
 * Checks that an object turns by its axis value times its speed each second, and that a speed of
 * zero leaves its rotation untouched. Spinner() supplies the object with a y value of 45.
 */
#include "menu/Rotate.h"

#include "MenuFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace br;

namespace {

class RotateTest : public MenuFixture {
protected:
    GameObject* Spinner(int speed) {
        GameObject* object = GameObject::Create("Spinner");
        auto* rotate = object->AddComponent<Rotate>();
        rotate->speed = speed;
        rotate->yRotation = 45;
        return object;
    }
};

TEST_F(RotateTest, SpeedZeroLeavesTheObjectAlone) {
    GameObject* object = Spinner(0);
    // A rotation other than zero makes a reset to the identity visible.
    object->transform()->SetLocalEulerAngles(Vector3(0.0f, 30.0f, 0.0f));
    const Quaternion before = object->transform()->localRotation();
    runner.StepSeconds(1.0f);
    EXPECT_EQ(object->transform()->localRotation(), before);
}

TEST_F(RotateTest, TurnsByAxesTimesSpeedPerSecond) {
    GameObject* object = Spinner(2);
    runner.StepSeconds(1.0f);
    // After one second the turn is 45 * 2 = 90 degrees.
    EXPECT_NEAR(object->transform()->localEulerAngles().y, 90.0f, 1e-2f);
}

}  // namespace
