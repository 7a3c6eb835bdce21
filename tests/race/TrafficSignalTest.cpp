/*
 * Checks the signal's red and green cycle, first as a pure function of time and then on a live
 * signal that changes its tag and lamp as frames pass. The tag matters beyond looks, since traffic
 * cars tell red from green by it.
 */
#include "GameTest.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "race/TrafficSignal.h"
#include "tracks/TrackData.h"

using namespace br;

namespace {

class TrafficSignalTest : public GameTest {
protected:
    // Frames of 0.05 s, which the phase sums in the tests below count on.
    TrafficSignalTest() : GameTest(0.05f) {}
};

TEST_F(TrafficSignalTest, CycleMatchesTheTrackDataRule) {
    struct Case {
        float red, green, offset, at;
        bool red_expected;
    };
    // Red fills the start of the cycle and its end is exclusive: with 6 s red and 8 s green, 6.0
    // is already green and 14.0 wraps to red. The offset is added to the time, so 11.5 + 3 = 14.5
    // wraps to 0.5, which is red.
    const Case cases[] = {
        {6.0f, 8.0f, 0.0f, 0.0f, true},  {6.0f, 8.0f, 0.0f, 5.9f, true},
        {6.0f, 8.0f, 0.0f, 6.0f, false}, {6.0f, 8.0f, 0.0f, 13.9f, false},
        {6.0f, 8.0f, 0.0f, 14.0f, true}, {6.0f, 8.0f, 3.0f, 3.5f, false},
        {6.0f, 8.0f, 3.0f, 11.5f, true},
    };
    for (const Case& c : cases) {
        TrackSignal track;
        track.redSeconds = c.red;
        track.greenSeconds = c.green;
        track.offsetSeconds = c.offset;
        EXPECT_EQ(TrafficSignal::RedAt(c.at, c.red, c.green, c.offset), c.red_expected) << c.at;
        // The track data has its own version of the rule, and both must give the same answer.
        EXPECT_EQ(TrafficSignal::RedAt(c.at, c.red, c.green, c.offset), track.RedAt(c.at)) << c.at;
    }
    // A cycle without length stays red instead of dividing by zero.
    EXPECT_TRUE(TrafficSignal::RedAt(3.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(TrafficSignalTest, SwitchesTagAndLampOnGameTime) {
    GameObject* lamp = GameObject::Create("Lamp");
    auto* renderer = lamp->AddComponent<MeshRenderer>();
    auto glass = std::make_shared<Material>("LampGlass");
    renderer->SetSharedMaterial(glass);
    GameObject* signal = GameObject::Create("Signal");
    auto* cycle = signal->AddComponent<TrafficSignal>();
    cycle->redSeconds = 1.0f;
    cycle->greenSeconds = 2.0f;
    cycle->offsetSeconds = 0.5f;
    cycle->Lamp = renderer;

    runner.Step(1);
    EXPECT_EQ(signal->tag(), "Redsignal");
    EXPECT_EQ(renderer->material().emissionColor, cycle->RedColor);
    runner.StepSeconds(0.6f);  // 0.5 + 0.65 into the cycle
    EXPECT_EQ(signal->tag(), "Greensignal");
    EXPECT_EQ(renderer->material().emissionColor, cycle->GreenColor);
    // The lamp's own material changes; the shared one stays as it was.
    EXPECT_EQ(glass->emissionColor, (Color{0.0f, 0.0f, 0.0f, 1.0f}));

    // Frozen time holds the signal where it is.
    Time::SetTimeScale(0.0f);
    runner.StepSeconds(5.0f);
    EXPECT_EQ(signal->tag(), "Greensignal");
    Time::SetTimeScale(1.0f);
    // The clock resumes from 1.15 s into the cycle; 2 s more make 3.15, which wraps past the 3 s
    // cycle to 0.15, red again.
    runner.StepSeconds(2.0f);
    EXPECT_EQ(signal->tag(), "Redsignal");
}

}  // namespace
