/*
 * Checks when coroutines started on a component resume and what ends them. Waiter records each
 * point it passes in steps, so a test can see how far a routine got after stepping the clock.
 * Starting a routine runs it up to its first wait within the call; later parts run during frames.
 */
#include "EngineFixture.h"

#include "platform/core/Time.h"

using br::GameObject;
using br::Routine;

namespace {

class Waiter : public br::Component {
    BR_COMPONENT(Waiter)

public:
    std::vector<std::string> steps;
    bool flag = false;

    Routine GameTimeSteps() {
        steps.push_back("begin");
        co_await br::WaitForSeconds(1.0f);
        steps.push_back("after 1s");
        // The predicate holds this, so the routine must not be resumed once its component is gone.
        co_await br::WaitUntil{[this] { return flag; }};
        steps.push_back("after flag");
    }
    Routine RealTimeStep() {
        co_await br::WaitForSecondsRealtime(0.5f);
        steps.push_back("real");
    }
};

}  // namespace

using RoutineTest = EngineFixture;

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenResumesOnGameTime) {
    Waiter* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->GameTimeSteps());
    EXPECT_EQ(w->steps, std::vector<std::string>{"begin"});
    runner.StepSeconds(0.98f);
    EXPECT_EQ(w->steps.size(), 1u);
    runner.StepSeconds(0.05f);
    EXPECT_EQ(w->steps.back(), "after 1s");
    // The one-second wait is over, but ten frames bring no progress while flag is false.
    runner.Step(10);
    EXPECT_EQ(w->steps.size(), 2u);
    w->flag = true;
    runner.Step();
    EXPECT_EQ(w->steps.back(), "after flag");
    // A routine that reaches its end is removed from the engine's count.
    EXPECT_EQ(br::Engine::Get().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeWaitsButNotRealTimeWaits) {
    Waiter* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->GameTimeSteps());
    w->StartCoroutine(w->RealTimeStep());
    br::Time::SetTimeScale(0.0f);
    // Two seconds pass in real time and none in game time, so only the 0.5 s real-time wait
    // finishes.
    runner.StepSeconds(2.0f);
    EXPECT_EQ(w->steps, (std::vector<std::string>{"begin", "real"}));
    br::Time::SetTimeScale(1.0f);
    runner.StepSeconds(1.05f);
    EXPECT_EQ(w->steps.back(), "after 1s");
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
    Waiter* a = GameObject::Create("a")->AddComponent<Waiter>();
    Waiter* b = GameObject::Create("b")->AddComponent<Waiter>();
    a->StartCoroutine(a->GameTimeSteps());
    b->StartCoroutine(b->GameTimeSteps());
    a->gameObject()->SetActive(false);
    br::Destroy(b->gameObject());
    runner.StepSeconds(2.0f);
    // Activating the object again does not revive the routine: "after 1s" never appears, although
    // two more seconds pass.
    a->gameObject()->SetActive(true);
    runner.StepSeconds(2.0f);
    EXPECT_EQ(a->steps, std::vector<std::string>{"begin"});
    EXPECT_EQ(br::Engine::Get().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
    Waiter* w = GameObject::Create("w")->AddComponent<Waiter>();
    const br::RoutineId first = w->StartCoroutine(w->GameTimeSteps());
    w->StartCoroutine(w->RealTimeStep());
    w->StopCoroutine(first);
    // Long enough for both first waits, so the missing "after 1s" can only come from the stop.
    runner.StepSeconds(1.5f);
    EXPECT_EQ(w->steps, (std::vector<std::string>{"begin", "real"}));
}
