/*
 * Drives the game's real scenes without a window so that tests can walk from the menu into a race
 * and back. Set-up puts the scenes, the random numbers and the saved values into a known state; a
 * test then loads a scene, presses things by name and reads the result. Every press looks its
 * target up among the active objects, so a hidden button fails the test. Loading and pressing are
 * each followed by stepped frames, because the scenes react over the frames that come after.
 */
#include "MenuSceneFixture.h"

#include "content/SoundBank.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/AdSandboxSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "race/IngameManager.h"
#include "race/UIManager.h"
#include "scenes/GameScenes.h"
#include "state/PrefKeys.h"
#include "state/SceneNames.h"

using namespace br;

void MenuSceneFixture::SetUpTestSuite() {
    SoundBank::Load();
}

void MenuSceneFixture::SetUp() {
    GameTest::SetUp();
    // Scenes registered by an earlier test have to go before RegisterAll adds them again.
    Engine::Get().UnregisterAllScenes();
    // A fixed seed makes random draws, such as rewards and opponents, repeat from run to run.
    Random::InitState(7);
    // The ad networks as a headless run starts them, and a returning player: the first
    // start's welcome gift has been taken.
    AdSandboxSettings::ResetLaunch();
    PrefsStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
    GameScenes::RegisterAll();
}

void MenuSceneFixture::Launch() {
    Engine::Get().LoadSceneNow(SceneNames::Startup);
    // Outlasts the start-up scene's wait; the check below stops here if the menu has not come up
    // by then.
    runner.StepSeconds(8.1f);
    ASSERT_EQ(SceneName(), SceneNames::Menu);
    runner.Step(1);
}

void MenuSceneFixture::OpenMenu() {
    Engine::Get().LoadSceneNow(SceneNames::Menu);
    runner.Step(2);
}

GameObject* MenuSceneFixture::Active(std::string_view name) {
    GameObject* found = nullptr;
    Engine::Get().ForEachObject([&](GameObject& object) {
        // The callback returns whether to go on, so the search ends at the first match when
        // several active objects share a name.
        if (object.activeInHierarchy() && object.name() == name) found = &object;
        return found == nullptr;
    });
    return found;
}

// A failed ASSERT leaves only this helper, not the test that called it, so later steps still run
// and may fail as a consequence.
void MenuSceneFixture::Click(std::string_view name) {
    GameObject* object = Active(name);
    ASSERT_NE(object, nullptr) << "no active button \"" << name << "\"";
    if (auto* button = object->GetComponent<Button>()) {
        ASSERT_TRUE(button->Press()) << object->Path() << " cannot be pressed";
        runner.Step(1);
        return;
    }
    // Anything else pressable (an input field) gets a finger on its middle.
    auto* rect = object->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << object->Path() << " cannot be pressed";
    ASSERT_NE(object->GetComponent<Selectable>(), nullptr)
        << object->Path() << " cannot be pressed";
    // The middle is in canvas units and has to be turned into screen coordinates before a finger
    // can hit it.
    script.Tap(0, rect->canvas()->CanvasToScreen(rect->rect().center()));
    runner.Step(2);
}

void MenuSceneFixture::Tap(KeyCode key) {
    script.PressKey(key);
    runner.Step(1);
    script.ReleaseKey(key);
    runner.Step(1);
}

void MenuSceneFixture::FinishRace() {
    // The race places the bus when it starts, the frame after it loads.
    ASSERT_TRUE(
        runner.StepUntil([] { return IngameManager::Obj && IngameManager::Obj->_player; }, 5));
    IngameManager* level = IngameManager::Obj.Get();
    GameObject* bus = level->_player.Get();
    GameObject* finish = level->GameFinish.Get();
    ASSERT_NE(bus, nullptr);
    ASSERT_NE(finish, nullptr);
    // Sets the bus one unit above the finish point; clearing its speed below keeps it from being
    // carried out again.
    bus->transform()->SetPosition(finish->transform()->position() + Vector3(0.0f, 1.0f, 0.0f));
    if (auto* body = bus->GetComponent<Rigidbody>()) body->SetVelocity(Vector3(0.0f));
    ASSERT_TRUE(
        runner.StepUntil([] { return UIManager::Obj && UIManager::Obj->IsLevelComplete; }, 60));
    runner.Step(2);
}

std::string MenuSceneFixture::SceneName() {
    return SceneManager::GetActiveScene().name();
}

bool MenuSceneFixture::IsOpen(const Component* page) {
    // A page that does not exist counts as closed.
    return page && page->gameObject()->activeInHierarchy();
}
