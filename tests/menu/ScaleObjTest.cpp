/*
 * Checks that a badge with default settings pulses in x and y between 1.1 and its own scale of 1,
 * with z unchanged.
 */
#include "menu/ScaleObj.h"

#include "MenuFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace br;

namespace {

using ScaleObjTest = MenuFixture;

TEST_F(ScaleObjTest, DefaultsPulseLinearlyBetweenStartAndOwnScaleForever) {
    GameObject* badge = GameObject::Create("Badge");
    badge->AddComponent<ScaleObj>();
    const auto scale = [badge] { return badge->transform()->localScale(); };

    runner.Step(1);
    EXPECT_FLOAT_EQ(scale().x, 1.1f);
    EXPECT_FLOAT_EQ(scale().y, 1.1f);
    EXPECT_FLOAT_EQ(scale().z, 1.0f);
    // Each leg lasts half a second, so a quarter gives the midpoint, 1.05.
    runner.StepSeconds(0.25f);
    EXPECT_NEAR(scale().x, 1.05f, 1e-4f);
    runner.StepSeconds(0.25f);
    EXPECT_NEAR(scale().x, 1.0f, 1e-4f);
    runner.StepSeconds(0.5f);
    EXPECT_NEAR(scale().y, 1.1f, 1e-4f);
    // Ten seconds are ten full round trips of one second, which end at 1.1 again.
    runner.StepSeconds(10.0f);
    EXPECT_NEAR(scale().x, 1.1f, 1e-3f);
}

}  // namespace
