#include "MenuFixture.h"

#include "menu/AudioManager.h"
#include "menu/Menu.h"
#include "menu/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Screen.h"
#include "state/StaticVAriables.h"

using namespace br;

namespace {

void RestoreLaunchValues() {
    PrefsStore::Close();
    Screen::Reset();
    Input::ResetState();
    Time::SetTimeScale(1.0f);
    Menu::isSinglePlayer = true;
    StaticVAriables::sv_bsound = true;
    AudioListener::volume = 1.0f;
    SoundManager::staticscript_soundMgr = nullptr;
    AudioManager::staticscript_audio = nullptr;
}

}  // namespace

void MenuFixture::SetUp() {
    Engine::Get().Reset();
    Engine::Get().UnregisterAllScenes();
    RestoreLaunchValues();
    Engine::Get().AddSystem(&input);
}

void MenuFixture::TearDown() {
    Engine::Get().RemoveSystem(&input);
    Engine::Get().Reset();
    Engine::Get().UnregisterAllScenes();
    RestoreLaunchValues();
}
