/*
 * Checks that a sound button keeps a static flag, its label and the listener volume in step. The
 * label names what the next click will do, so it reads "SOUND OFF" while sound is on. Activation
 * writes the label, and the first frame after it sets the volume, which is why the tests run a
 * step after Build() before they rely on the volume.
 */
#include "menu/AudioManager.h"

#include "MenuFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "state/StaticVAriables.h"

using namespace br;

namespace {

class AudioManagerTest : public MenuFixture {
protected:
    AudioManager* Build() {
        // The label is assigned after AddComponent, so the build bracket has to hold activation
        // back until EndBuild. Without it the manager would activate with no label to write to.
        Engine::Get().BeginBuild();
        GameObject* button = GameObject::Create("SoundButton");
        label = GameObject::Create("mText_sound", button->transform())->AddComponent<Text>();
        auto* manager = button->AddComponent<AudioManager>();
        manager->mText_sound = label;
        Engine::Get().EndBuild();
        return manager;
    }

    Text* label = nullptr;
};

TEST_F(AudioManagerTest, StartAppliesTheLaunchFlag) {
    struct FlagCase {
        bool sound;
        const char* label;
        float volume;
    };
    for (const FlagCase c :
         {FlagCase{true, "SOUND OFF", 1.0f}, FlagCase{false, "SOUND ON", 0.0f}}) {
        Engine::Get().Reset();
        StaticVAriables::sv_bsound = c.sound;
        // Half volume is a result neither flag value gives, so a write during activation would
        // show up in the check before the step.
        AudioListener::volume = 0.5f;
        AudioManager* manager = Build();
        EXPECT_EQ(AudioManager::staticscript_audio.Get(), manager);
        // Activation shows the label only.
        EXPECT_EQ(label->text, c.label);
        EXPECT_FLOAT_EQ(AudioListener::volume, 0.5f);
        runner.Step(1);
        EXPECT_EQ(label->text, c.label);
        EXPECT_FLOAT_EQ(AudioListener::volume, c.volume);
    }
}

TEST_F(AudioManagerTest, SoundClickTwiceReturnsLabelFlagAndVolume) {
    AudioManager* manager = Build();
    runner.Step(1);
    ASSERT_EQ(label->text, "SOUND OFF");

    manager->SoundClick();
    EXPECT_FALSE(StaticVAriables::sv_bsound);
    EXPECT_EQ(label->text, "SOUND ON");
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.0f);

    // The second click goes through the operation table, so the lookup by name is covered as well
    // as the direct call.
    manager->Operations().Find("SoundClick")->invoke(*manager, {});
    EXPECT_TRUE(StaticVAriables::sv_bsound);
    EXPECT_EQ(label->text, "SOUND OFF");
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);
}

TEST_F(AudioManagerTest, CheckButtonshowLeavesTheVolumeAndDeactivationClears) {
    AudioManager* manager = Build();
    runner.Step(1);
    StaticVAriables::sv_bsound = false;
    manager->checkButtonshow();
    EXPECT_EQ(label->text, "SOUND ON");
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);

    manager->gameObject()->SetActive(false);
    EXPECT_FALSE(AudioManager::staticscript_audio);
}

}  // namespace
