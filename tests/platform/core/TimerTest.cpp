/*
 * Checks timers that call a component's operation by name after a delay in game time, once or
 * repeatedly. Recorder's Tick raises a counter and Mark writes to the journal, so the tests step
 * the clock and compare how often each ran. Pending calls belong to one component and can be
 * cancelled by name.
 */
#include "EngineFixture.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

using br::GameObject;

using TimerTest = EngineFixture;

TEST_F(TimerTest, InvokeFiresOnceAfterItsDelayInGameTime) {
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->Invoke("Tick", 0.5f);
    runner.StepSeconds(0.49f);
    EXPECT_EQ(r->ticks, 0);
    EXPECT_TRUE(r->IsInvoking("Tick"));
    runner.StepSeconds(0.05f);
    EXPECT_EQ(r->ticks, 1);
    runner.StepSeconds(1.0f);
    EXPECT_EQ(r->ticks, 1);
    EXPECT_FALSE(r->IsInvoking("Tick"));
}

TEST_F(TimerTest, CancelByNameRemovesEveryPendingCallOfThatNameOnly) {
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    Recorder* other = GameObject::Create("o")->AddComponent<Recorder>();
    r->Invoke("Tick", 0.1f);
    r->Invoke("Tick", 0.2f);
    r->InvokeRepeating("Tick", 0.3f, 0.1f);
    r->Invoke("Mark", 0.1f);
    other->Invoke("Tick", 0.1f);
    // Drops single and repeating calls alike; any of the three would have raised ticks within the
    // second that follows.
    r->CancelInvoke("Tick");
    runner.StepSeconds(1.0f);
    EXPECT_EQ(r->ticks, 0);
    EXPECT_EQ(JournalOf("Mark"), std::vector<std::string>{"r.Mark"});
    EXPECT_EQ(other->ticks, 1) << "another component's timer of the same name stays";
}

TEST_F(TimerTest, TimeScaleZeroFreezesTimers) {
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->Invoke("Tick", 0.5f);
    runner.StepSeconds(0.25f);
    br::Time::SetTimeScale(0.0f);
    // Five seconds of frames add no game time, so the timer still has 0.25 s to go and fires
    // during the 0.3 s stepped afterwards.
    runner.StepSeconds(5.0f);
    EXPECT_EQ(r->ticks, 0);
    br::Time::SetTimeScale(1.0f);
    runner.StepSeconds(0.3f);
    EXPECT_EQ(r->ticks, 1);
}

// A repeating timer whose rate is shorter than a frame fires as often as it has come due,
// whatever the frame rate: 0.01 s ticks over 8.34 s fire 834 times.
TEST_F(TimerTest, FastRepeatingTimerKeepsItsCountAtAnyFrameRate) {
    for (const float fps : {30.0f, 60.0f, 144.0f, 240.0f}) {
        // Clears the object and timer of the previous rate, so each pass counts from time zero.
        br::Engine::Get().Reset();
        br::HeadlessRunner stepper(1.0f / fps);
        Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
        r->InvokeRepeating("Tick", 0.0f, 0.01f);
        // The last whole frame that ends by 8.34 s.
        stepper.Step(static_cast<int>(8.34f * fps));
        // At 30 fps, 250 whole frames end at 8.333 s. Calls due at 0, 0.01 and so on up to 8.33 s
        // make 833 + 1 = 834. At 240 fps, 2001 frames end at 8.3375 s and give the same count.
        EXPECT_EQ(r->ticks, 834) << "at " << fps << " frames a second";
    }
}

TEST_F(TimerTest, RepeatingTimerFirstFiresAfterItsDelay) {
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->InvokeRepeating("Tick", 1.0f, 0.5f);
    runner.StepSeconds(0.99f);
    EXPECT_EQ(r->ticks, 0);
    runner.StepSeconds(0.02f);
    EXPECT_EQ(r->ticks, 1);
    runner.StepSeconds(1.0f);
    // By 2.01 s the calls due at 1.0, 1.5 and 2.0 s have fired.
    EXPECT_EQ(r->ticks, 3);
}

TEST_F(TimerTest, TimersSurviveDeactivationButDieWithTheirComponent) {
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->InvokeRepeating("Tick", 0.1f, 0.1f);
    r->gameObject()->SetActive(false);
    runner.StepSeconds(0.35f);
    // Unlike a coroutine, a timer keeps running on an inactive object: it fired at 0.1, 0.2 and
    // 0.3 s.
    EXPECT_EQ(r->ticks, 3);
    br::Destroy(r->gameObject());
    runner.StepSeconds(1.0f);
    EXPECT_EQ(br::Engine::Get().timers().PendingCount(), 0u);
}

TEST_F(TimerTest, UnknownOperationIsReportedAndNotScheduled) {
    std::vector<std::string> errors;
    br::Log::SetSink([&](br::Log::Level level, std::string_view line) {
        if (level == br::Log::Level::Error) errors.emplace_back(line);
    });
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->Invoke("NoSuchThing", 0.1f);
    // A repeat rate of zero is refused too, which accounts for the second error.
    r->InvokeRepeating("Tick", 0.0f, 0.0f);
    // The sink refers to the local errors, so it is removed before that vector goes out of scope.
    br::Log::SetSink(nullptr);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(r->IsInvoking("NoSuchThing"));
    EXPECT_FALSE(r->IsInvoking("Tick"));
}
