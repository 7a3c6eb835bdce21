/*
 * Checks that misusing the engine stops the program with a message naming the broken rule. Each
 * EXPECT_DEATH statement runs in a child process, so the parent's engine is not changed by it.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/OperationTable.h"

namespace {

// A component that adds a system while the frame runs.
class SystemAdder : public br::Component {
    BR_COMPONENT(SystemAdder)

public:
    br::EngineSystem extra;
    void Update() override { br::Engine::Get().AddSystem(&extra); }
};

class PreconditionTest : public EngineFixture {
protected:
    void SetUp() override {
#ifdef NDEBUG
        // The skip returns from SetUp, so neither the engine setup nor the test body runs.
        GTEST_SKIP() << "preconditions are checked in debug builds only";
#endif
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EngineFixture::SetUp();
    }
};

TEST_F(PreconditionTest, BrokenEnginePreconditionsStopTheProgramAndSayWhich) {
    EXPECT_DEATH(br::Engine::Get().EndBuild(), "EndBuild without a BeginBuild");

    br::GameObject* object = br::GameObject::Create("Gone");
    br::Ref<Recorder> recorder = object->AddComponent<Recorder>();
    br::Destroy(object);
    // Destruction waits for the end of a frame; without this step the Ref would still be valid.
    runner.Step(1);
    EXPECT_DEATH((void)recorder->updates, "null or destroyed Ref");

    br::GameObject::Create("Adder")->AddComponent<SystemAdder>();
    EXPECT_DEATH(runner.Step(2), "system is added in the middle of a frame");

    // The methods differ, so the repeated name alone triggers the failure.
    EXPECT_DEATH(
        br::OperationTable::Of<Recorder>({{"Tick", &Recorder::Tick}, {"Tick", &Recorder::Mark}}),
        "operation name appears twice");
}

}  // namespace
