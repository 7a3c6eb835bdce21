/*
 * Starts animations on objects or plain values, steps the engine a known time and compares the
 * result with a position worked out by hand. The tests cover easing, delay, time scale, local and
 * world space, and the ways an animation can end: completion, stopping, cancelling, destruction of
 * its target and an engine reset. The fixture's frame of 0.02 s sets the frame counts the expected
 * numbers rely on.
 */
#include "platform/tween/Tween.h"

#include <vector>

#include "EngineTest.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace br {
namespace {

// A fresh engine per test, stepped at 50 frames a second so times land on whole frames.
class TweenTest : public EngineTest {
protected:
    TweenTest() : EngineTest(0.02f) {}

    static GameObject* Make(const char* name, const Vector3& at = Vector3(0.0f)) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetLocalPosition(at);
        return object;
    }
};

// Joins the engine fixture with a parameter, so each easing in the table gets its own fresh
// engine.
class EveryEasingTween : public TweenTest, public ::testing::WithParamInterface<Ease> {};

TEST_P(EveryEasingTween, MoveEndsExactlyOnTarget) {
    GameObject* object = Make("Mover", {1.0f, 2.0f, 3.0f});
    // Values such as 1000/3 have no exact float form, and 0.37 s is 18.5 frames, so the end falls
    // between two frames. Exact equality therefore needs the last update to land on the target
    // itself, not merely near it.
    const Vector3 target(-7.3f, 41.9f, 1000.0f / 3.0f);
    bool done = false;
    Tween::MoveTo(object, target, 0.37f).Ease(GetParam()).OnComplete([&] { done = true; });
    runner.StepSeconds(0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(object->transform()->position(), target);
    EXPECT_EQ(Tween::RunningCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, EveryEasingTween, ::testing::ValuesIn(Easing::All),
                         [](const auto& info) { return std::string(Easing::Name(info.param)); });

TEST_F(TweenTest, DefaultEasingIsEaseOutExpo) {
    GameObject* object = Make("Mover");
    Tween::MoveTo(object, {10.0f, 0.0f, 0.0f}, 1.0f);
    runner.StepSeconds(0.2f);
    // No easing was chosen above, so x has to follow the default curve at a progress of 0.2.
    EXPECT_NEAR(object->transform()->position().x,
                10.0f * Easing::Evaluate(Ease::EaseOutExpo, 0.2f), 1e-4f);
}

TEST_F(TweenTest, SpringDropOvershootsItsRestAndSettles) {
    // The pop-up drop: from local height 1000 back to rest in 0.4 s.
    GameObject* parent = Make("Page", {0.0f, 50.0f, 0.0f});
    GameObject* panel = GameObject::Create("PopUp", parent->transform());
    // MoveFrom ends where the panel is now, local 0. With the parent at y 50, a start taken in
    // world space would give a local y of 950, so the 1000 below shows that Local was applied.
    Tween::MoveFrom(panel, {0.0f, 1000.0f, 0.0f}, 0.4f).Local().Axes(Axis::Y).Ease(Ease::Spring);
    EXPECT_EQ(panel->transform()->localPosition().y, 1000.0f);
    float lowest = 1000.0f;
    // Twenty frames of 0.02 s cover the 0.4 s exactly. The height is 1000 * (1 - v) for an eased
    // value v, so dropping below -50 means the spring passed 1.05.
    for (int i = 0; i < 20; ++i) {
        runner.Step();
        lowest = std::min(lowest, panel->transform()->localPosition().y);
    }
    EXPECT_LT(lowest, -50.0f);
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(0.0f));
}

TEST_F(TweenTest, PingPongReversesForever) {
    GameObject* object = Make("Pulse");
    Tween::ScaleFrom(object, {1.1f, 1.1f}, 0.5f).Ease(Ease::Linear).PingPong();
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.1f);
    for (int pass = 1; pass <= 40; ++pass) {
        runner.StepSeconds(0.5f);
        // The first pass runs from 1.1 down to 1.0 and the second back up, so odd passes end at
        // 1.0. Forty passes take 20 s, long enough for accumulated timing drift to show.
        const float expected = pass % 2 == 1 ? 1.0f : 1.1f;
        ASSERT_NEAR(object->transform()->localScale().x, expected, 1e-3f) << pass;
        ASSERT_NEAR(object->transform()->localScale().y, expected, 1e-3f) << pass;
        EXPECT_EQ(object->transform()->localScale().z, 1.0f);
    }
    runner.Step(10);  // 0.2 s into the next pass, on its way down from 1.1
    // Linear from 1.1 to 1.0 at 0.2 of 0.5 s: 1.1 - 0.1 * 0.4 = 1.06.
    EXPECT_NEAR(object->transform()->localScale().x, 1.06f, 1e-3f);
    EXPECT_EQ(Tween::CountOn(object), 1);
}

TEST_F(TweenTest, StopAllStopsOnlyThatObject) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    bool aDone = false;
    bool bDone = false;
    float aValue = 0.0f;
    float bValue = 0.0f;
    Tween::MoveTo(a, {10.0f, 0.0f, 0.0f}, 1.0f).Ease(Ease::Linear).OnComplete([&] {
        aDone = true;
    });
    // This animation changes nothing on the object and is only owned by it, yet StopAll must end
    // it along with the move.
    Tween::Value(a, 0.0f, 1.0f, 1.0f, [&](float v) { aValue = v; });
    Tween::MoveTo(b, {10.0f, 0.0f, 0.0f}, 1.0f).Ease(Ease::Linear).OnComplete([&] {
        bDone = true;
    });
    Tween::Value(b, 0.0f, 1.0f, 1.0f, [&](float v) { bValue = v; });
    runner.StepSeconds(0.5f);

    Tween::StopAll(a);
    const float aStoppedAt = a->transform()->position().x;
    const float aValueAt = aValue;
    EXPECT_EQ(Tween::CountOn(a), 0);
    EXPECT_EQ(Tween::CountOn(b), 2);
    // Brings the total to 1.5 s, past the 1 s length, so b completes while a must stay where it
    // was stopped.
    runner.StepSeconds(1.0f);
    EXPECT_EQ(a->transform()->position().x, aStoppedAt);
    EXPECT_EQ(aValue, aValueAt);
    EXPECT_FALSE(aDone);
    EXPECT_TRUE(bDone);
    EXPECT_EQ(b->transform()->position().x, 10.0f);
    EXPECT_EQ(bValue, 1.0f);
}

TEST_F(TweenTest, StopAllCanJumpToTheEnd) {
    GameObject* a = Make("A");
    Tween::MoveTo(a, {4.0f, 5.0f, 6.0f}, 1.0f).Delay(0.5f);
    runner.Step();
    // Only one frame of the 0.5 s delay has passed, so the jump must skip the rest of the delay as
    // well as the move.
    Tween::StopAll(a, true);
    EXPECT_EQ(a->transform()->position(), Vector3(4.0f, 5.0f, 6.0f));
}

TEST_F(TweenTest, GameTimeFreezesAtTimeScaleZeroWhileRealTimeGoesOn) {
    GameObject* game = Make("Game");
    GameObject* real = Make("Real");
    bool realDone = false;
    Tween::MoveTo(game, {1.0f, 0.0f, 0.0f}, 0.2f).Delay(0.3f).Ease(Ease::Linear);
    Tween::MoveTo(real, {1.0f, 0.0f, 0.0f}, 0.2f).Delay(0.3f).RealTime().OnComplete([&] {
        realDone = true;
    });
    runner.StepSeconds(0.2f);
    Time::SetTimeScale(0.0f);
    // The real-time move needs 0.5 s in all, delay included, and has used 0.2 s, so it finishes
    // here while game time stands still.
    runner.StepSeconds(2.0f);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(real->transform()->position().x, 1.0f);
    EXPECT_EQ(game->transform()->position().x, 0.0f);  // still 0.1 s of delay to go

    Time::SetTimeScale(1.0f);
    runner.StepSeconds(0.2f);  // 0.1 s of delay, then half the move
    EXPECT_NEAR(game->transform()->position().x, 0.5f, 1e-4f);
    runner.StepSeconds(0.1f);
    EXPECT_EQ(game->transform()->position().x, 1.0f);
}

TEST_F(TweenTest, HalfTimeScaleRunsAtHalfSpeed) {
    GameObject* object = Make("Slow");
    Tween::MoveTo(object, {1.0f, 0.0f, 0.0f}, 1.0f).Ease(Ease::Linear);
    // Set after the move was started, so a running animation has to follow the change: 1 s of real
    // time is then 0.5 s of game time.
    Time::SetTimeScale(0.5f);
    runner.StepSeconds(1.0f);
    EXPECT_NEAR(object->transform()->position().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
    GameObject* object = Make("Doomed");
    GameObject* owner = Make("Owner");
    int completions = 0;
    int updatesAfterDestroy = 0;
    bool destroyed = false;
    Tween::MoveTo(object, {5.0f, 5.0f, 5.0f}, 1.0f).OnComplete([&] { ++completions; });
    Tween::Value(owner, 0.0f, 1.0f, 1.0f, [&](float) {
        if (destroyed) ++updatesAfterDestroy;
    }).OnComplete([&] { ++completions; });
    runner.StepSeconds(0.3f);
    Destroy(object);
    Destroy(owner);
    // The flag is raised only after this step, so an update during the frame of destruction is not
    // counted, but any later one is.
    runner.Step();
    destroyed = true;
    runner.StepSeconds(1.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updatesAfterDestroy, 0);
    EXPECT_EQ(Tween::RunningCount(), 0);
}

TEST_F(TweenTest, AxisSubsetLeavesOtherAxesAlone) {
    GameObject* object = Make("Slider", {1.0f, 2.0f, 3.0f});
    // The 99s are there to be ignored: only y may reach its target.
    Tween::MoveTo(object, {99.0f, 20.0f, 99.0f}, 0.5f).Axes(Axis::Y);
    runner.StepSeconds(0.2f);
    // Game code moves x meanwhile; the animation must not undo it.
    Vector3 p = object->transform()->position();
    object->transform()->SetPosition({7.0f, p.y, p.z});
    runner.StepSeconds(0.4f);
    EXPECT_EQ(object->transform()->position(), Vector3(7.0f, 20.0f, 3.0f));

    // A two-component scale leaves z at 1.
    Tween::ScaleTo(object, {2.0f, 3.0f}, 0.1f);
    runner.StepSeconds(0.2f);
    EXPECT_EQ(object->transform()->localScale(), Vector3(2.0f, 3.0f, 1.0f));
}

TEST_F(TweenTest, LocalAndWorldSpaces) {
    GameObject* parent = Make("Parent", {100.0f, 0.0f, 0.0f});
    GameObject* local = GameObject::Create("Local", parent->transform());
    GameObject* world = GameObject::Create("World", parent->transform());
    Tween::MoveTo(local, {-1190.0f, 0.0f, 0.0f}, 0.5f).Local().Axes(Axis::X);
    Tween::MoveTo(world, {-1190.0f, 0.0f, 0.0f}, 0.5f).Axes(Axis::X);
    runner.StepSeconds(0.6f);
    EXPECT_EQ(local->transform()->localPosition().x, -1190.0f);
    EXPECT_NEAR(world->transform()->position().x, -1190.0f, 1e-3f);
    // The parent stands at x 100, so world -1190 is local -1290.
    EXPECT_NEAR(world->transform()->localPosition().x, -1290.0f, 1e-3f);
}

TEST_F(TweenTest, RestartedSlideStartsFromTheSameStartEvenMidSlide) {
    GameObject* object = Make("Slide", {0.0f, 10.0f, 0.0f});
    const Vector3 rest = object->transform()->localPosition();
    const auto slideIn = [&] {
        // The order matters. The old slide is stopped so that it cannot keep writing the position,
        // then the object is put back at rest, because MoveFrom takes the current position as its
        // end. Without that step a restart in mid-slide would settle wherever the object happened
        // to be.
        Tween::StopAll(object);
        object->transform()->SetLocalPosition(rest);
        Tween::MoveFrom(object, {0.0f, rest.y + 1000.0f, 0.0f}, 0.5f)
            .Local()
            .Axes(Axis::Y)
            .Delay(0.1f)
            .Ease(Ease::EaseInOutBack);
    };
    slideIn();
    EXPECT_EQ(object->transform()->localPosition().y, 1010.0f);  // placed at once, delay or not
    // 0.1 s of delay plus 0.2 s of the 0.5 s slide, so the restart comes in mid-movement.
    runner.StepSeconds(0.3f);
    slideIn();
    EXPECT_EQ(object->transform()->localPosition().y, 1010.0f);
    runner.StepSeconds(0.7f);
    EXPECT_EQ(object->transform()->localPosition(), rest);
    EXPECT_EQ(Tween::CountOn(object), 0);
}

TEST_F(TweenTest, LaterDelayedScaleTakesOverFromWhereTheFirstLeft) {
    // Shrink everything to 1 over 0.5 s, grow the pick to 1.5 after 0.25 s: the pick ends at 1.5.
    GameObject* pick = Make("Pick");
    pick->transform()->SetLocalScale(Vector3(1.5f, 1.5f, 1.0f));
    Tween::ScaleTo(pick, {1.0f, 1.0f}, 0.5f).Ease(Ease::EaseInSine);
    // The shrink lasts from 0 to 0.5 s and the growth from 0.25 to 0.55 s, so they overlap and the
    // growth finishes last.
    Tween::ScaleTo(pick, {1.5f, 1.5f}, 0.3f).Delay(0.25f).Ease(Ease::EaseOutSine);
    runner.StepSeconds(1.0f);
    EXPECT_EQ(pick->transform()->localScale(), Vector3(1.5f, 1.5f, 1.0f));
}

TEST_F(TweenTest, ValueFadesLinearlyAndZeroLengthCompletesAtOnce) {
    std::vector<float> seen;
    Tween::Value(nullptr, 1.0f, 0.0f, 0.1f, [&](float v) { seen.push_back(v); }).Ease(Ease::Linear);
    runner.StepSeconds(0.2f);
    // 0.1 s is five frames. The first value arrives after one frame, 1 - 0.02 / 0.1 = 0.8, so
    // nothing is reported at creation, and the five spare frames add no calls after the end.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_NEAR(seen[0], 0.8f, 1e-4f);
    EXPECT_EQ(seen.back(), 0.0f);

    float instant = -1.0f;
    bool done = false;
    // No step follows before the checks, so the end value and the completion must both arrive
    // within this statement, although OnComplete is chained on after Value returns.
    Tween::Value(nullptr, 0.0f, 0.7f, 0.0f, [&](float v) { instant = v; }).OnComplete([&] {
        done = true;
    });
    EXPECT_EQ(instant, 0.7f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, CancelByIdAndChainFromCompletion) {
    GameObject* object = Make("Chain");
    // The completion callback starts another move on the same object, so animations can be added
    // while others are being finished. Starting from x 1, the second move only changes y.
    const TweenId first = Tween::MoveTo(object, {1.0f, 0.0f, 0.0f}, 0.1f).OnComplete([&] {
        Tween::MoveTo(object, {1.0f, 2.0f, 0.0f}, 0.1f);
    });
    EXPECT_TRUE(Tween::IsRunning(first));
    runner.StepSeconds(0.3f);
    EXPECT_FALSE(Tween::IsRunning(first));
    EXPECT_EQ(object->transform()->position(), Vector3(1.0f, 2.0f, 0.0f));

    const TweenId cancelled = Tween::MoveTo(object, {9.0f, 9.0f, 9.0f}, 0.1f);
    // Cancelled before any frame has run, the move leaves the object in place and does not jump to
    // its target.
    Tween::Cancel(cancelled);
    runner.StepSeconds(0.3f);
    EXPECT_EQ(object->transform()->position(), Vector3(1.0f, 2.0f, 0.0f));
}

TEST_F(TweenTest, EngineResetDropsOwnerlessAnimations) {
    int calls = 0;
    Tween::Value(nullptr, 0.0f, 1.0f, 5.0f, [&](float) { ++calls; });
    runner.Step();
    EXPECT_EQ(Tween::RunningCount(), 1);
    Engine::Get().Reset();
    EXPECT_EQ(Tween::RunningCount(), 0);
    // Taken after the reset, so only calls made by the following step would count against it.
    const int before = calls;
    runner.Step();
    EXPECT_EQ(calls, before);
}

}  // namespace
}  // namespace br
