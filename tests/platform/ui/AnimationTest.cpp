/*
 * Plays keyed and sampled clips on a strip with one child and checks the pose after a counted
 * number of frames, 60 to the second. The fixture adds three clips with the same curves and
 * different wrap modes, so differences between them come from wrapping alone. Tests start playback
 * by name, step the runner and read back the strip's height, the icon's alpha or the clip time.
 */
#include <memory>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"

namespace br {
namespace {

using Wrap = AnimationClip::WrapMode;
using Property = AnimationClip::Property;

// A strip that scrolls its y from 0 to 800 over one second, like the opponent pictures.
class AnimationTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        strip = GameObject::Create("AllAiPics");
        icon = GameObject::Create("Icon", strip->transform());
        icon->AddComponent<Image>();
        animation = strip->AddComponent<Animation>();
        // Turned off so that playback begins only when a test asks for it.
        animation->playAutomatically = false;
        animation->AddClip(MakeScroll("Scroll", Wrap::Once));
        animation->AddClip(MakeScroll("ScrollLoop", Wrap::Loop));
        animation->AddClip(MakeScroll("ScrollPingPong", Wrap::PingPong));
    }
    static std::shared_ptr<AnimationClip> MakeScroll(const std::string& name, Wrap wrap) {
        // The length is given as 0, yet the clip runs for one second, the time of the last key in
        // its curves.
        auto clip = std::make_shared<AnimationClip>(name, 0.0f, wrap);
        clip->AddCurve("", Property::LocalPositionY, {{0.0f, 0.0f}, {1.0f, 800.0f}});
        // This curve names the child, so one clip moves the strip and fades its icon together.
        clip->AddCurve("Icon", Property::ColorAlpha, {{0.0f, 1.0f}, {1.0f, 0.0f}});
        return clip;
    }
    float y() const { return strip->transform()->localPosition().y; }

    GameObject* strip = nullptr;
    GameObject* icon = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, PlaysStopsAndRewindsOnGameTime) {
    ASSERT_TRUE(animation->Play("Scroll"));
    EXPECT_TRUE(animation->IsPlaying("Scroll"));
    runner.Step(30);
    EXPECT_NEAR(y(), 400.0f, 1.0f);
    EXPECT_NEAR(icon->GetComponent<Image>()->color.a, 0.5f, 0.01f);

    // Frozen at a time scale of 0.
    Time::SetTimeScale(0.0f);
    runner.Step(30);
    EXPECT_NEAR(y(), 400.0f, 1.0f);
    EXPECT_TRUE(animation->isPlaying());
    Time::SetTimeScale(1.0f);

    // Once: ends on the last key and stops.
    runner.Step(40);
    EXPECT_FLOAT_EQ(y(), 800.0f);
    EXPECT_FALSE(animation->isPlaying());

    // Stop keeps the pose; Rewind shows the start at once.
    ASSERT_TRUE(animation->Play("Scroll"));
    // A quarter of a second puts y near 200, so both the kept pose and the later rewind are
    // visible.
    runner.Step(15);
    animation->Stop();
    const float stoppedAt = y();
    runner.Step(15);
    EXPECT_FLOAT_EQ(y(), stoppedAt);
    EXPECT_FALSE(animation->isPlaying());
    animation->Rewind();
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_FLOAT_EQ(animation->time(), 0.0f);
}

TEST_F(AnimationTest, WrapModesAndClipChoice) {
    struct Case {
        const char* clip;
        int frames;
        float expectedY;
        bool playing;
    };
    // At 90 frames, 1.5 s, looping and ping-pong both stand at 400. The 75-frame case tells them
    // apart: 1.25 s is a quarter of the way back, 600, where a loop would show 200.
    const std::vector<Case> cases = {
        {"Scroll", 90, 800.0f, false},
        {"ScrollLoop", 90, 400.0f, true},
        {"ScrollPingPong", 90, 400.0f, true},
        {"ScrollPingPong", 75, 600.0f, true},
    };
    for (const Case& c : cases) {
        // Needed because playing a clip that is already running continues it, and the last two
        // cases use the same clip.
        animation->Stop();
        ASSERT_TRUE(animation->Play(c.clip));
        runner.Step(c.frames);
        EXPECT_NEAR(y(), c.expectedY, 2.0f) << c.clip << " after " << c.frames;
        EXPECT_EQ(animation->isPlaying(), c.playing) << c.clip;
    }
    // Playing the clip that already plays goes on; an unknown clip changes nothing.
    animation->Stop();
    animation->Play("ScrollLoop");
    runner.Step(30);
    animation->Play("ScrollLoop");
    // Thirty frames are 0.5 s; a restart by the second Play would show 0.
    EXPECT_NEAR(animation->time(), 0.5f, 1e-3f);
    EXPECT_FALSE(animation->Play("NoSuchClip"));
    EXPECT_TRUE(animation->IsPlaying("ScrollLoop"));
}

TEST_F(AnimationTest, DefaultClipPlaysOnActivationAndStopsOnDeactivation) {
    animation->playAutomatically = true;
    EXPECT_EQ(animation->clip, "Scroll");  // the first clip added
    // The component was already active when automatic play was switched on, so the strip is turned
    // off and on to trigger it.
    strip->SetActive(false);
    strip->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("Scroll"));
    runner.Step(30);
    strip->SetActive(false);
    EXPECT_FALSE(animation->isPlaying());
    strip->SetActive(true);
    // The strip had reached about 400, and no frame has run since, so activation itself must apply
    // the first pose.
    EXPECT_FLOAT_EQ(y(), 0.0f);  // started over
}

TEST_F(AnimationTest, SamplerClipsReceiveTheOwnerAndClipTime) {
    std::vector<float> times;
    // With no curves to set the length, the 0.5 s given here decides when the clip loops.
    auto clip = std::make_shared<AnimationClip>("Pulse", 0.5f, Wrap::Loop);
    clip->SetSampler([&times](GameObject& owner, float t) {
        times.push_back(t);
        owner.transform()->SetLocalScale(Vector3(1.0f + t));
    });
    animation->AddClip(clip);
    ASSERT_TRUE(animation->Play("Pulse"));
    runner.Step(40);  // 0.667 s: once round and a third of the way again
    ASSERT_FALSE(times.empty());
    EXPECT_FLOAT_EQ(times.front(), 0.0f);
    EXPECT_NEAR(times.back(), 40.0f / 60.0f - 0.5f, 1e-3f);
    EXPECT_NEAR(strip->transform()->localScale().x, 1.0f + times.back(), 1e-5f);

    // Copies share the clip but animate their own object.
    GameObject* copy = Instantiate(*strip);
    auto* copyAnimation = copy->GetComponent<Animation>();
    ASSERT_TRUE(copyAnimation->Play("Pulse"));
    runner.Step(6);
    // Six frames are 0.1 s, so the scale is 1 + 0.1. The copy counts its own time from its own
    // Play, and the shared sampler receives the copy as owner.
    EXPECT_NEAR(copy->transform()->localScale().x, 1.1f, 1e-3f);
}

}  // namespace
}  // namespace br
