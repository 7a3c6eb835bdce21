// The player's bus in sound: the real bus the race places, driven at set speeds, its engine
// note rendered through the mixer as the device would play it.
#include "race/BusSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameTest.h"
#include "content/GameLayers.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "race/CrashSensor.h"
#include "race/IngameManager.h"
#include "scenes/VehicleTemplates.h"

using namespace br;

namespace {

// Holds its body at a velocity along its heading and across it, whatever the wheels do.
class Cruise final : public Component {
    BR_COMPONENT(Cruise)

public:
    float forward = 0.0f;
    float sideways = 0.0f;

    // Sets the velocity anew at each physics step, so whatever wheels, friction or an impact did
    // to it lasts until the next step at most. Both speeds are in metres per second. Without a
    // Rigidbody it does nothing.
    void FixedUpdate() override {
        if (auto* body = GetComponent<Rigidbody>()) {
            body->SetVelocity(transform()->forward() * forward + transform()->right() * sideways);
        }
    }
};

// Samples per second of the rendered sound. It also turns pitches into lags: the search from 200
// down to 10 Hz covers lags of 160 to 3200 samples.
constexpr int Rate = 32000;

// The fundamental of a rendered sound, in hertz, from its autocorrelation: the shortest lag
// that correlates nearly as well as the best one between 10 and 200 Hz.
float Pitch(const std::vector<float>& samples) {
    const int minLag = Rate / 200;
    const int maxLag = Rate / 10;
    // Indexed by the lag itself; the entries below minLag stay 0 and are never considered.
    std::vector<double> correlation(static_cast<std::size_t>(maxLag + 1), 0.0);
    double best = 0.0;
    const int n = static_cast<int>(samples.size());
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double sum = 0.0, a = 0.0, b = 0.0;
        for (int i = 0; i + lag < n; ++i) {
            sum += samples[i] * samples[i + lag];
            a += samples[i] * samples[i];
            b += samples[i + lag] * samples[i + lag];
        }
        // Dividing by the energy of both stretches makes lags comparable although a longer lag
        // leaves fewer samples to sum. The tiny term keeps the division defined when the energy is
        // zero.
        correlation[static_cast<std::size_t>(lag)] = sum / std::sqrt(a * b + 1e-12);
        best = std::max(best, correlation[static_cast<std::size_t>(lag)]);
    }
    // Takes the first local peak within a tenth of the best. A 24 Hz note repeats after about 1333
    // samples and again after 2667, where it may match as well or slightly better; taking the best
    // alone could report 12 Hz. The two end lags are left out because a peak needs a neighbour on
    // each side.
    for (int lag = minLag + 1; lag < maxLag; ++lag) {
        const double c = correlation[static_cast<std::size_t>(lag)];
        if (c >= 0.9 * best && c >= correlation[static_cast<std::size_t>(lag - 1)] &&
            c >= correlation[static_cast<std::size_t>(lag + 1)]) {
            return static_cast<float>(Rate) / static_cast<float>(lag);
        }
    }
    // No peak was found. The tests that expect a rising pitch fail on 0, even at their first
    // speed.
    return 0.0f;
}

class BusSoundsTest : public GameTest {
protected:
    BusSoundsTest() : GameTest(0.02f) {}

    void SetUp() override {
        GameTest::SetUp();
        Engine::Get().BeginBuild();
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(Layers::Road);
        auto* floor = ground->AddComponent<BoxCollider>();
        // Together with the centre this puts the top of the ground at height 0 and lets it run
        // from 100 m behind the start to 3900 m ahead, far more than the longest drive here.
        floor->size = Vector3(400.0f, 1.0f, 4000.0f);
        floor->center = Vector3(0.0f, -0.5f, 1900.0f);
        level = GameObject::Create("IngameManager")->AddComponent<IngameManager>();
        Engine::Get().EndBuild();
        // The copy is placed first and activated afterwards, so it wakes up at its starting place
        // just above the ground.
        bus = Instantiate(*VehicleTemplates::PlayerBus(0));
        bus->transform()->SetPosition(Vector3(0.0f, 0.2f, 0.0f));
        bus->SetActive(true);
        level->_player = bus;
        cruise = bus->AddComponent<Cruise>();
        sounds = bus->GetComponent<BusSounds>();
        // The tests use this pointer without checking it, so a bus without the component has to
        // stop here.
        ASSERT_NE(sounds, nullptr);
        runner.Step(1);
    }

    // The engine's note after `seconds` at this speed (km/h) with this throttle, as the mixer
    // plays it: half a second of samples.
    std::vector<float> EngineAt(float kmh, float throttle = 0.0f, float seconds = 2.0f) {
        // From km/h to m/s: 120 km/h becomes 33.3.
        cruise->forward = kmh / 3.6f;
        bus->GetComponent<VehicleController>()->SetDriveInput(DriveInput{throttle, 0.0f, 0.0f});
        // Gives the note time to follow the new speed and throttle before it is captured.
        runner.StepSeconds(seconds);
        // A new mixer for each capture, handed the engine source alone, so neither an earlier
        // capture nor the horn, tyres or crash can colour the result.
        AudioMixer mixer;
        mixer.Exchange({sounds->engineSound.Get()});
        // At this rate half a second is 16000 samples, five times the longest lag that Pitch
        // tries.
        std::vector<float> out(Rate / 2);
        mixer.Render(out.data(), static_cast<int>(out.size()), 1, Rate);
        return out;
    }

    // Root mean square of the samples, summed in double so that thousands of small squares are not
    // lost to rounding.
    static float Loudness(const std::vector<float>& samples) {
        double energy = 0.0;
        for (float s : samples) energy += static_cast<double>(s) * s;
        return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    }

    IngameManager* level = nullptr;
    GameObject* bus = nullptr;
    Cruise* cruise = nullptr;
    BusSounds* sounds = nullptr;
};

}  // namespace

TEST_F(BusSoundsTest, EngineNoteRisesWithSpeed) {
    ASSERT_TRUE(sounds->engineSound->isPlaying()) << "the engine runs from the start";
    float previous = 0.0f;
    float idle = 0.0f;
    // The order must be rising, since each pitch is compared with the one before. The first is
    // compared with 0 and only has to be found at all.
    for (const float kmh : {0.0f, 30.0f, 70.0f, 120.0f}) {
        SCOPED_TRACE(kmh);
        const float pitch = Pitch(EngineAt(kmh));
        EXPECT_GT(pitch, previous * 1.1f) << "each step up in speed raises the note";
        if (kmh == 0.0f) idle = pitch;
        previous = pitch;
    }
    // A low rumble at idle, still a low note at speed: the clip's 24 firings a second times
    // the source's pitch.
    EXPECT_NEAR(idle, 24.0f * sounds->idlePitch, 2.0f);
    EXPECT_GT(previous, 2.0f * idle);
}

TEST_F(BusSoundsTest, ThrottleMakesTheEngineLouder) {
    // The speed is the same in both captures, so the throttle alone can account for the difference
    // in loudness.
    const float coasting = Loudness(EngineAt(50.0f, 0.0f));
    const float pulling = Loudness(EngineAt(50.0f, 1.0f));
    EXPECT_GT(pulling, 1.4f * coasting);
}

TEST_F(BusSoundsTest, HornSoundsWhileHAndGamepadYAreHeld) {
    for (const KeyCode key : {KeyCode::H, KeyCode::GamepadY}) {
        SCOPED_TRACE(KeyCodeName(key));
        // On the second pass this also proves that letting go of the first key left the horn
        // silent.
        EXPECT_FALSE(sounds->hornSound->isPlaying());
        script.PressKey(key);
        runner.Step(2);
        EXPECT_TRUE(sounds->hornSound->isPlaying());
        runner.StepSeconds(1.5f);
        EXPECT_TRUE(sounds->hornSound->isPlaying()) << "it loops while held";
        script.ReleaseKey(key);
        runner.Step(2);
        EXPECT_FALSE(sounds->hornSound->isPlaying());
    }
}

TEST_F(BusSoundsTest, TyresSquealOnlyWhileTheBusSlides) {
    // The samples are not needed; the call is used to bring the bus to 60 km/h and keep it there.
    EngineAt(60.0f);
    EXPECT_FALSE(sounds->tyreSound->isPlaying()) << "rolling straight";
    // Sideways 9 m/s against 16.7 m/s forward is a slide of about 28 degrees; the 4 m/s further
    // down makes it about 13.
    cruise->sideways = 9.0f;
    runner.StepSeconds(0.5f);
    EXPECT_TRUE(sounds->tyreSound->isPlaying());
    // Kept as a number, because the source's volume changes as the slide becomes milder.
    const float hard = sounds->tyreSound->volume;
    cruise->sideways = 4.0f;
    runner.StepSeconds(1.0f);
    EXPECT_TRUE(sounds->tyreSound->isPlaying());
    EXPECT_LT(sounds->tyreSound->volume, hard) << "a milder slide squeals softer";
    cruise->sideways = 0.0f;
    // The squeal gets time to die away, so it need not stop in the very frame the slide ends.
    runner.StepSeconds(1.5f);
    EXPECT_FALSE(sounds->tyreSound->isPlaying());
}

TEST_F(BusSoundsTest, AFrozenRaceHoldsTheLoopsWhereTheyAre) {
    EngineAt(40.0f);
    Time::SetTimeScale(0.0f);
    runner.Step(2);
    // Paused is asked for, not merely silent: a stopped loop would start again from its beginning
    // when the race goes on.
    EXPECT_TRUE(sounds->engineSound->isPaused());
    Time::SetTimeScale(1.0f);
    runner.Step(2);
    EXPECT_TRUE(sounds->engineSound->isPlaying());
}

TEST_F(BusSoundsTest, ACrashIsAsLoudAsTheImpact) {
    // Into a wall ahead: a gentle bump, then a hard one.
    auto* sensor = bus->GetComponent<CrashSensor>();
    ASSERT_NE(sensor, nullptr);
    float previousVolume = 0.0f;
    // The gentle speed has to come first, as each crash must be louder than the one before it.
    for (const float kmh : {12.0f, 60.0f}) {
        SCOPED_TRACE(kmh);
        Engine::Get().BeginBuild();
        GameObject* wall = GameObject::Create("Wall");
        // Set 12 m ahead of wherever the bus is now, because the first crash has moved it along.
        // The bus drives straight along z, so only that axis is offset.
        wall->transform()->SetPosition(bus->transform()->position() + Vector3(0.0f, 0.0f, 12.0f));
        auto* box = wall->AddComponent<BoxCollider>();
        box->size = Vector3(20.0f, 6.0f, 1.0f);
        box->center = Vector3(0.0f, 3.0f, 0.0f);
        Engine::Get().EndBuild();
        cruise->forward = kmh / 3.6f;
        // The limit of 200 turns a missed crash into a failure instead of an endless wait.
        ASSERT_TRUE(runner.StepUntil([&] { return sounds->crashSound->isPlaying(); }, 200));
        EXPECT_GT(sounds->crashSound->volume, previousVolume);
        previousVolume = sounds->crashSound->volume;
        // The drive is stopped before the wall goes, or the bus would run on at the old speed. The
        // wait afterwards lets the crash sound end; if it were still playing, the next wait would
        // finish at once on the old sound.
        cruise->forward = 0.0f;
        Destroy(wall);
        runner.StepSeconds(1.5f);
    }
}

TEST(CrashSensorTest, StrengthFollowsTheClosingSpeed) {
    // Needs no game object: the strength is worked out from the closing speed and the sensor's own
    // settings.
    CrashSensor sensor;
    struct Case {
        float closing;
        float strength;
    };
    // Between 1.4 and 1.6 the strength jumps from 0 to 0.15 instead of growing from nothing, so
    // the lightest crash that counts can already be noticed. It reaches 1 at 14 and stays there,
    // and a speed that is not a number counts as no crash.
    for (const Case& c : {Case{0.5f, 0.0f}, Case{1.4f, 0.0f}, Case{1.6f, 0.15f}, Case{7.75f, 0.5f},
                          Case{14.0f, 1.0f}, Case{40.0f, 1.0f}, Case{NAN, 0.0f}}) {
        EXPECT_NEAR(sensor.StrengthOf(c.closing), c.strength, 0.01f) << c.closing;
    }
    // Along the contact's normal only: a scrape along a wall at speed is not a crash.
    Collision scrape;
    // The motion is along z and the contact normal along x, so the part of the 25 m/s that closes
    // on the wall is 0.
    scrape.relativeVelocity = Vector3(0.0f, 0.0f, 25.0f);
    scrape.contacts.push_back(ContactPoint{Vector3(0.0f), Vector3(1.0f, 0.0f, 0.0f), 0.0f});
    EXPECT_NEAR(CrashSensor::ClosingSpeed(scrape), 0.0f, 1e-4f);
    // Without contacts there is no normal to measure along, so the full relative speed of 25 is
    // taken.
    scrape.contacts.clear();
    EXPECT_NEAR(CrashSensor::ClosingSpeed(scrape), 25.0f, 1e-4f);
}
