/*
 * Checks that enabling the component sets the listener volume from the launch flag, with the
 * stored sound setting held at "false" throughout.
 */
#include "menu/AudioListenerCheck.h"

#include "MenuFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefsStore.h"
#include "state/PrefKeys.h"
#include "state/StaticVAriables.h"

using namespace br;

namespace {

using AudioListenerCheckTest = MenuFixture;

TEST_F(AudioListenerCheckTest, FollowsTheLaunchFlagNotTheStoredSetting) {
    PrefsStore::SetString(PrefKeys::IsPlayingSound, "false");
    // Starts silent, so the 1 expected below can only come from the component.
    AudioListener::volume = 0.0f;

    GameObject* listener = GameObject::Create("Listener");
    listener->AddComponent<AudioListenerCheck>();
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);

    // The flag changes while the object is inactive, and switching it back on makes the component
    // read it again.
    listener->SetActive(false);
    StaticVAriables::sv_bsound = false;
    listener->SetActive(true);
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.0f);
}

}  // namespace
