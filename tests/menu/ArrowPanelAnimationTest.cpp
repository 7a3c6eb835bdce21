/*
 * Checks that arrow panels scroll their texture offset with game time, along one axis and in the
 * direction their flags give. A parameterised test covers the flag combinations on a renderer with
 * one material, and a second test covers choosing among several materials by index. The fixture's
 * runner advances the clock, and the expected offsets are computed from that same clock.
 */
#include "menu/ArrowPanelAnimation.h"

#include <memory>
#include <ostream>

#include "MenuFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

using namespace br;

namespace {

// The three flags are copied to the component; sign is the direction expected from them.
struct ScrollCase {
    bool front;
    bool toLeft;
    bool backward;
    // Offset per second of game time, on the scrolled axis.
    float sign;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScrollCase. Without it a failing case would be shown as raw bytes.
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
    // The two axes start at different non-zero values, so the test can tell an axis that was kept
    // from one that was reset or mixed up.
    renderer->material().mainTextureOffset = Vector2(0.3f, 0.7f);
    auto* arrows = panel->AddComponent<ArrowPanelAnimation>();
    arrows->AnimationSpeed = 2.0f;
    arrows->front = c.front;
    arrows->ToLeft = c.toLeft;
    arrows->backward = c.backward;

    runner.StepSeconds(1.5f);
    // The offset follows from the clock and is not added to the starting value: at time 1.5 and
    // speed 2 it is 3 or -3, with no trace of the 0.3 or 0.7. Reading the clock avoids assuming
    // that the steps end at exactly 1.5.
    const float expected = c.sign * Time::time() * 2.0f;
    EXPECT_FLOAT_EQ(arrows->offset, expected);
    const Vector2 offset = renderer->material().mainTextureOffset;
    EXPECT_FLOAT_EQ(offset.x, c.front ? 0.3f : expected);
    EXPECT_FLOAT_EQ(offset.y, c.front ? expected : 0.7f);
}

TEST_F(MenuFixture, ArrowPanelScrollsTheMaterialItsIndexNames) {
    // The second of two materials scrolls; the first gives the other axis and stays put.
    GameObject* panel = GameObject::Create("ArrowPanel");
    auto* renderer = panel->AddComponent<MeshRenderer>();
    auto base = std::make_shared<Material>("Base");
    base->mainTextureOffset = Vector2(0.0f, 0.4f);
    auto arrows = std::make_shared<Material>("Arrows");
    renderer->SetSharedMaterials({base, arrows});
    auto* scroll = panel->AddComponent<ArrowPanelAnimation>();
    // Set before the first step, so the first material is never scrolled.
    scroll->indexValue = 1;
    runner.StepSeconds(1.0f);
    EXPECT_EQ(renderer->sharedMaterials()[0], base) << "the first material is left shared";
    EXPECT_EQ(base->mainTextureOffset, Vector2(0.0f, 0.4f));
    const Vector2 moved = renderer->sharedMaterials()[1]->mainTextureOffset;
    // The speed is left at its default here, and the offset equals the time itself, so that
    // default has to be 1.
    EXPECT_FLOAT_EQ(moved.x, Time::time());
    // The 0.4 comes from the first material; the arrows' own material started at 0 on this axis.
    EXPECT_FLOAT_EQ(moved.y, 0.4f);
    EXPECT_EQ(arrows->mainTextureOffset, Vector2(0.0f)) << "the renderer scrolls its own copy";

    // An index the renderer has no material for scrolls nothing.
    scroll->indexValue = 2;
    // Time moves on by half a second, so an unchanged offset shows that scrolling stopped, and the
    // count shows that no material was added for the index.
    runner.StepSeconds(0.5f);
    EXPECT_EQ(renderer->materialCount(), 2u);
    EXPECT_FLOAT_EQ(renderer->sharedMaterials()[1]->mainTextureOffset.x, moved.x);
}

// Each direction flag acts on one axis only: ToLeft reverses a horizontal scroll and backward a
// vertical one. The cases where a flag is set on the other axis keep the sign at 1.
INSTANTIATE_TEST_SUITE_P(
    Directions, ArrowPanelAnimationTest,
    ::testing::Values(ScrollCase{false, false, false, 1.0f}, ScrollCase{false, true, false, -1.0f},
                      // backward only turns a vertical scroll
                      ScrollCase{false, false, true, 1.0f}, ScrollCase{true, false, false, 1.0f},
                      ScrollCase{true, false, true, -1.0f}, ScrollCase{true, true, false, 1.0f}));

}  // namespace
