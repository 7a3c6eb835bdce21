/*
 * Checks audio playback from two sides: the state a source reports while frames pass, and the
 * samples the mixer renders. Clips hold one constant level, so an output sample equals the level
 * times the gains applied to it. Playback tests step the engine and read time() and isPlaying().
 * Mixer tests call Exchange and then Render by hand, and need a fresh Exchange before a changed
 * setting can be heard or an ended clip is noticed.
 */
#include <vector>

#include "EngineTest.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace br {
namespace {

// A constant clip: every frame holds `level`, so mixed output shows the gain directly.
std::shared_ptr<const AudioClip> Constant(float seconds, float level = 0.5f, int rate = 1000) {
    // The clip has one channel and seconds times rate frames, so half a second at the default rate
    // holds 500 values.
    return AudioClip::FromFloat(
        "c", 1, rate, std::vector<float>(static_cast<std::size_t>(seconds * rate), level));
}

// A fresh engine with the null audio backend, stepped at 50 frames a second.
class AudioTest : public EngineTest {
protected:
    AudioTest() : EngineTest(0.02f) {}

    AudioMixer& mixer() { return services().audio().mixer(); }

    AudioSource* MakeSource(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        Engine::Get().BeginBuild();
        GameObject* object = GameObject::Create("Speaker");
        auto* source = object->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        source->loop = loop;
        // The flag is cleared inside the build bracket, before activation could act on it, so a
        // source stays silent until a test calls Play().
        source->playOnAwake = false;
        Engine::Get().EndBuild();
        return source;
    }
};

TEST_F(AudioTest, OneShotEndsAndLoopKeepsPlaying) {
    AudioSource* shot = MakeSource(Constant(0.5f));
    AudioSource* looped = MakeSource(Constant(0.5f), true);
    shot->Play();
    looped->Play();
    runner.StepSeconds(0.3f);
    EXPECT_TRUE(shot->isPlaying());
    // One frame is 0.02 seconds, so the tolerance accepts a position that is one frame off.
    EXPECT_NEAR(shot->time(), 0.3f, 0.021f);
    runner.StepSeconds(0.3f);
    EXPECT_FALSE(shot->isPlaying());
    // A one-shot that has run out goes back to position 0 and does not stay at its end.
    EXPECT_EQ(shot->time(), 0.0f);
    EXPECT_TRUE(looped->isPlaying());
    // After 0.6 seconds the half second loop has wrapped once and stands at 0.1.
    EXPECT_NEAR(looped->time(), 0.1f, 0.021f);
}

TEST_F(AudioTest, PlayRestartsFromTheStart) {
    AudioSource* source = MakeSource(Constant(2.0f));
    source->Play();
    runner.StepSeconds(1.0f);
    EXPECT_NEAR(source->time(), 1.0f, 0.021f);
    // The source is still playing here, so this checks that a second Play() restarts it instead of
    // being ignored.
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    runner.StepSeconds(0.2f);
    EXPECT_NEAR(source->time(), 0.2f, 0.021f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, StopPauseAndUnPause) {
    AudioSource* source = MakeSource(Constant(2.0f));
    source->Play();
    runner.StepSeconds(0.4f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    const float pausedAt = source->time();
    runner.StepSeconds(0.5f);
    // The position must match exactly, as a paused source does not advance at all. UnPause() then
    // continues from it, while Stop() goes back to 0.
    EXPECT_EQ(source->time(), pausedAt);
    source->UnPause();
    runner.StepSeconds(0.2f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), pausedAt + 0.2f, 0.021f);
    source->Stop();
    runner.Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeThroughTimeScaleZero) {
    AudioSource* source = MakeSource(Constant(0.3f));
    source->Play();
    // Game time stands still from here, yet the 0.3 second clip must end within the half second
    // that is stepped.
    Time::SetTimeScale(0.0f);
    runner.StepSeconds(0.5f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DeactivatingStopsAndPlayOnAwakeStartsOnActivation) {
    AudioSource* source = MakeSource(Constant(1.0f), true);
    // The source was activated in MakeSource() with this flag off, so the new value first takes
    // effect when the object is switched on again.
    source->playOnAwake = true;
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // a disabled source stays silent
    EXPECT_FALSE(source->isPlaying());
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioAttenuation, LinearRollOff) {
    struct Case {
        float distance;
        float gain;
    };
    // Between the two distances the gain is (max - distance) / (max - min): at 30 it is 20 / 40 =
    // 0.5 and at 45 it is 5 / 40 = 0.125. Nearer than the minimum it stays 1, beyond the maximum
    // 0.
    for (const Case& c :
         {Case{0.0f, 1.0f}, Case{10.0f, 1.0f}, Case{30.0f, 0.5f}, Case{40.0f, 0.25f},
          Case{45.0f, 0.125f}, Case{50.0f, 0.0f}, Case{500.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(AudioSource::Attenuation(c.distance, 10.0f, 50.0f), c.gain) << c.distance;
    }
    // Equal distances leave no range to divide by, so the gain becomes a step: full inside the
    // distance, silent outside.
    EXPECT_EQ(AudioSource::Attenuation(5.0f, 10.0f, 10.0f), 1.0f);
    EXPECT_EQ(AudioSource::Attenuation(15.0f, 10.0f, 10.0f), 0.0f);
}

TEST_F(AudioTest, MixerScalesByVolumeMasterAndDistance) {
    AudioSource* source = MakeSource(Constant(1.0f, 0.5f, 8000));
    source->volume = 0.8f;
    source->Play();
    // Stereo output is interleaved, so out[10] and out[11] are the left and right samples of frame
    // 5.
    std::vector<float> out(64 * 2);
    const auto mix = [&] {
        // Exchange passes the present state of the enabled sources to the mixer. Render alone
        // would still use the values from the exchange before.
        mixer().Exchange(AudioSource::Enabled());
        mixer().Render(out.data(), 64, 2, 8000);
        return out[10];
    };
    // The level 0.5 times the source volume 0.8 gives 0.4. A master volume of 0.5 then halves it
    // to 0.2.
    EXPECT_NEAR(mix(), 0.4f, 1e-5f);
    EXPECT_EQ(out[11], out[10]);  // mono clip on both sides
    AudioListener::volume = 0.5f;
    EXPECT_NEAR(mix(), 0.2f, 1e-5f);
    AudioListener::volume = 0.0f;
    EXPECT_EQ(mix(), 0.0f);
    // Full master volume is put back so that the next results show the distance gain alone.
    AudioListener::volume = 1.0f;

    // A fully spatial source halfway between min and max distance from the listener.
    Engine::Get().BeginBuild();
    GameObject* ears = GameObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    Engine::Get().EndBuild();
    source->spatialBlend = 1.0f;
    source->minDistance = 10.0f;
    source->maxDistance = 30.0f;
    source->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    // At distance 20 the gain is (30 - 20) / (30 - 10) = 0.5, which turns 0.4 into 0.2. At 40 the
    // source is past its maximum and silent.
    EXPECT_NEAR(mix(), 0.2f, 1e-5f);
    source->transform()->SetPosition({40.0f, 0.0f, 0.0f});
    EXPECT_EQ(mix(), 0.0f);
}

TEST_F(AudioTest, MixGroupsHaveTheirOwnVolumesUnderTheMaster) {
    AudioSource* effect = MakeSource(Constant(1.0f, 0.5f, 8000));
    AudioSource* music = MakeSource(Constant(1.0f, 0.25f, 8000));
    music->group = AudioGroup::Music;
    effect->Play();
    music->Play();
    std::vector<float> out(64);
    const auto mix = [&] {
        mixer().Exchange(AudioSource::Enabled());
        mixer().Render(out.data(), 64, 1, 8000);
        return out[10];
    };
    // Both groups start at full volume, so the levels simply add up: 0.5 + 0.25 = 0.75.
    EXPECT_NEAR(mix(), 0.75f, 1e-5f);
    AudioListener::SetGroupVolume(AudioGroup::Music, 0.0f);
    EXPECT_NEAR(mix(), 0.5f, 1e-5f) << "music off, effects on";
    AudioListener::SetGroupVolume(AudioGroup::Effects, 0.5f);
    AudioListener::SetGroupVolume(AudioGroup::Music, 1.0f);
    // The effect source was given no group and still follows the Effects volume: 0.5 * 0.5 + 0.25
    // = 0.5.
    EXPECT_NEAR(mix(), 0.5f, 1e-5f);
    AudioListener::volume = 0.5f;
    EXPECT_NEAR(mix(), 0.25f, 1e-5f) << "the master stays above both";
    // Group volumes are held between 0 and 1, so 7 is stored as 1. NaN compares false with every
    // number and needs its own outcome, which is silence.
    AudioListener::SetGroupVolume(AudioGroup::Music, 7.0f);
    EXPECT_EQ(AudioListener::GroupVolume(AudioGroup::Music), 1.0f);
    AudioListener::SetGroupVolume(AudioGroup::Music, NAN);
    EXPECT_EQ(AudioListener::GroupVolume(AudioGroup::Music), 0.0f);
}

TEST_F(AudioTest, MixerClampsLoudSumsAndFollowsPitch) {
    AudioSource* a = MakeSource(Constant(1.0f, 0.9f, 8000));
    AudioSource* b = MakeSource(Constant(1.0f, 0.9f, 8000));
    a->Play();
    b->Play();
    std::vector<float> out(100);
    mixer().Exchange(AudioSource::Enabled());
    mixer().Render(out.data(), 100, 1, 8000);
    // The two sources add up to 1.8, which is cut to the output limit of 1.
    EXPECT_EQ(out[50], 1.0f);

    // At pitch 2 a 1 s clip rendered at its own rate runs out after half a second.
    b->Stop();
    a->pitch = 2.0f;
    a->Play();
    mixer().Exchange(AudioSource::Enabled());
    std::vector<float> second(8000);
    mixer().Render(second.data(), 8000, 1, 8000);
    // At pitch 2 the 8000 clip frames are used up after 4000 output frames. The checks stand ten
    // frames to either side, which leaves room for rounding at the end.
    EXPECT_GT(second[3990], 0.0f);
    EXPECT_EQ(second[4010], 0.0f);
    // The end was reached inside Render, and this exchange carries it back to the source before
    // isPlaying() is asked.
    mixer().Exchange(AudioSource::Enabled());
    EXPECT_FALSE(a->isPlaying());
}

TEST(AudioClipTest, Int16IsScaledAndPartialFramesDropped) {
    // Three values in two channels make one whole frame, and the third value is dropped. Dividing
    // by 32768 turns 16384 into 0.5 and -32768 into -1.
    auto clip = AudioClip::FromInt16("s", 2, 22050, {16384, -32768, 0});
    EXPECT_EQ(clip->samples(), 1);
    EXPECT_FLOAT_EQ(clip->Sample(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(0, 1), -1.0f);
}

}  // namespace
}  // namespace br
