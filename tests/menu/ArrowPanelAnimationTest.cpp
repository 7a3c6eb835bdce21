#include "menu/ArrowPanelAnimation.h"

#include <ostream>

#include "MenuFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

using namespace br;

namespace {

struct ScrollCase {
    bool front;
    bool toLeft;
    bool backward;
    // Offset per second of game time, on the scrolled axis.
    float sign;
};

void PrintTo(const ScrollCase& c, std::ostream* out) {
    *out << (c.front ? "vertical" : "horizontal") << (c.toLeft ? "_ToLeft" : "")
         << (c.backward ? "_backward" : "");
}

class ArrowPanelAnimationTest : public MenuFixture,
                                public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ArrowPanelAnimationTest, ScrollsOneAxisWithGameTimeAndKeepsTheOther) {
    const ScrollCase c = GetParam();
    GameObject* panel = GameObject::Create("ArrowPanel");
    auto* renderer = panel->AddComponent<MeshRenderer>();
    renderer->material().mainTextureOffset = Vector2(0.3f, 0.7f);
    auto* arrows = panel->AddComponent<ArrowPanelAnimation>();
    arrows->AnimationSpeed = 2.0f;
    arrows->front = c.front;
    arrows->ToLeft = c.toLeft;
    arrows->backward = c.backward;

    runner.StepSeconds(1.5f);
    const float expected = c.sign * Time::time() * 2.0f;
    EXPECT_FLOAT_EQ(arrows->offset, expected);
    const Vector2 offset = renderer->material().mainTextureOffset;
    EXPECT_FLOAT_EQ(offset.x, c.front ? 0.3f : expected);
    EXPECT_FLOAT_EQ(offset.y, c.front ? expected : 0.7f);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ArrowPanelAnimationTest,
    ::testing::Values(ScrollCase{false, false, false, 1.0f}, ScrollCase{false, true, false, -1.0f},
                      // backward only turns a vertical scroll
                      ScrollCase{false, false, true, 1.0f}, ScrollCase{true, false, false, 1.0f},
                      ScrollCase{true, false, true, -1.0f}, ScrollCase{true, true, false, 1.0f}));

}  // namespace
