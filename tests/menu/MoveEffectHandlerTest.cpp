/*
 * Checks a panel that slides home from a start far outside its resting place whenever it is
 * activated. Build() places the panel under an offset parent, which makes local and world
 * coordinates differ, and the tests read the local position back after stepping time. The resting
 * place is captured once and must survive being switched off in the middle of a slide.
 */
#include "menu/MoveEffectHandler.h"

#include <ostream>

#include "MenuFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace br;
using Mode = MoveEffectHandler::eMOVE_MODE;

namespace {

class MoveEffectHandlerTest : public MenuFixture {
protected:
    // A panel at local (10, 20, 0) under a parent at world (100, 50, 0).
    MoveEffectHandler* Build(Mode mode, float time, float delay = 0.0f,
                             Vector3 local = Vector3(10.0f, 20.0f, 0.0f)) {
        // The local position and the slide settings must be in place before EndBuild, because
        // activation captures the first and starts a slide from the others.
        Engine::Get().BeginBuild();
        parent = GameObject::Create("Page");
        parent->transform()->SetLocalPosition(Vector3(100.0f, 50.0f, 0.0f));
        panel = GameObject::Create("Panel", parent->transform());
        panel->transform()->SetLocalPosition(local);
        auto* handler = panel->AddComponent<MoveEffectHandler>();
        handler->_moveMode = mode;
        handler->moveTime = time;
        handler->moveDelay = delay;
        Engine::Get().EndBuild();
        return handler;
    }
    Vector3 Local() const { return panel->transform()->localPosition(); }

    GameObject* parent = nullptr;
    GameObject* panel = nullptr;
};

struct StartCase {
    Mode mode;
    // The start, as a local coordinate, worked out from the world position (110, 70, 0).
    Vector3 start;
};

void PrintTo(const StartCase& c, std::ostream* out) {
    // The names are indexed by the enum value, so they must stay in the order Up, Down, Left,
    // Right, counting from 0.
    static const char* const names[] = {"Up", "Down", "Left", "Right"};
    *out << names[static_cast<int>(c.mode)];
}

class MoveEffectStartTest : public MoveEffectHandlerTest,
                            public ::testing::WithParamInterface<StartCase> {};

TEST_P(MoveEffectStartTest, StartsDefaultValueAwayFromWorldPositionAndSlidesHome) {
    Build(GetParam().mode, 0.5f);
    const Vector3 start = GetParam().start;
    EXPECT_FLOAT_EQ(Local().x, start.x);
    EXPECT_FLOAT_EQ(Local().y, start.y);
    EXPECT_FLOAT_EQ(Local().z, start.z);

    runner.StepSeconds(0.5f);
    EXPECT_EQ(Local(), Vector3(10.0f, 20.0f, 0.0f));
}

// The moved axis takes the world value plus or minus 1000: Up is 70 + 1000 = 1070 and Left is 110
// - 1000 = -890. The other axis keeps its local value, 20 or 10.
INSTANTIATE_TEST_SUITE_P(Modes, MoveEffectStartTest,
                         ::testing::Values(StartCase{Mode::Up, {10.0f, 1070.0f, 0.0f}},
                                           StartCase{Mode::Down, {10.0f, -930.0f, 0.0f}},
                                           StartCase{Mode::Left, {-890.0f, 20.0f, 0.0f}},
                                           StartCase{Mode::Right, {1110.0f, 20.0f, 0.0f}}));

TEST_F(MoveEffectHandlerTest, CapturesRestingPlaceOnceAndDefaultsHold) {
    // This handler belongs to no object, so just its field defaults can be read here.
    MoveEffectHandler defaults;
    EXPECT_EQ(defaults._moveMode, Mode::Up);
    EXPECT_FLOAT_EQ(defaults.moveTime, 0.0f);
    EXPECT_FLOAT_EQ(defaults.moveDelay, 0.0f);
    EXPECT_FLOAT_EQ(defaults.defaultValue, 1000.0f);
    EXPECT_EQ(defaults._InitialPosition, Vector3(0.0f));

    MoveEffectHandler* handler = Build(Mode::Up, 0.0f);
    EXPECT_EQ(handler->_InitialPosition, Vector3(10.0f, 20.0f, 0.0f));
    // With no duration the slide lands at once.
    EXPECT_EQ(Local(), Vector3(10.0f, 20.0f, 0.0f));
}

TEST_F(MoveEffectHandlerTest, ReactivatedMidSlideStartsAgainFromTheSameStart) {
    Build(Mode::Up, 0.5f, 0.2f);
    const Vector3 start = Local();
    ASSERT_FLOAT_EQ(start.y, 1070.0f);

    // The delay holds the panel at the start, then it heads home.
    runner.StepSeconds(0.1f);
    EXPECT_EQ(Local(), start);
    // Half a second has now passed, 0.2 of it delay, so the panel is 0.3 seconds into its 0.5
    // second slide.
    runner.StepSeconds(0.4f);
    EXPECT_NE(Local(), start);

    panel->SetActive(false);
    runner.Step(3);
    // If activation captured the resting place again, this point in mid-slide would become the new
    // home and the start would shift with it.
    panel->SetActive(true);
    EXPECT_EQ(Local(), start);
    // The delay applies again, so a full run needs 0.2 + 0.5 = 0.7 seconds.
    runner.StepSeconds(0.7f);
    EXPECT_EQ(Local(), Vector3(10.0f, 20.0f, 0.0f));

    // After a full slide as well.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(Local(), start);
    runner.StepSeconds(0.7f);
    EXPECT_EQ(Local(), Vector3(10.0f, 20.0f, 0.0f));
}

TEST_F(MoveEffectHandlerTest, PanelRestingAtOriginKeepsItsPlaceWhenStoppedMidSlide) {
    // A resting place of zero equals the default of _InitialPosition, so a zero there must not be
    // read as "not captured yet".
    Build(Mode::Right, 0.5f, 0.0f, Vector3(0.0f));
    runner.StepSeconds(0.25f);
    ASSERT_NE(Local(), Vector3(0.0f));

    panel->SetActive(false);
    panel->SetActive(true);
    // The parent adds 100 to the local 0, and 100 + 1000 = 1100.
    EXPECT_FLOAT_EQ(Local().x, 1100.0f);
    runner.StepSeconds(0.5f);
    EXPECT_EQ(Local(), Vector3(0.0f));
}

}  // namespace
