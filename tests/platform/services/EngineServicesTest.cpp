/*
 * Checks the engine's systems as a set: the order they run in, the refusal of a second set, and
 * the return of process-wide state to its defaults on a reset. The first test builds its own
 * EngineServices, while the other two run on the one their fixture keeps alive.
 */
#include "platform/services/EngineServices.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "EngineTest.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/StaticRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Sky.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Toast.h"

namespace br {
namespace {

std::vector<std::string> SystemNames(const std::vector<EngineSystem*>& systems) {
    std::vector<std::string> names;
    for (const EngineSystem* system : systems) {
        int status = 0;
        // Given no buffer, __cxa_demangle allocates one with malloc, so the text is copied into
        // the vector before the free. On failure it returns null, which free accepts, and the raw
        // type name is listed instead.
        char* name = abi::__cxa_demangle(typeid(*system).name(), nullptr, nullptr, &status);
        names.emplace_back(status == 0 ? name : typeid(*system).name());
        std::free(name);
    }
    return names;
}

// Stands in for a system supplied by the caller; the expected list puts it after all the engine's
// own.
class GameSystem final : public EngineSystem {};

// EngineServices itself under test, so no fixture's services run beside it.
TEST(EngineServicesOrder, SystemsRunInFrameOrderWhoeverTouchesThemFirst) {
    Engine::Get().Reset();
    ASSERT_TRUE(Engine::Get().systems().empty());
    {
        // Declared before the services because they are given its address: locals are destroyed in
        // reverse order, so the system outlives them.
        GameSystem game;
        EngineServices services(nullptr, nullptr, {&game});
        const std::vector<std::string> expected = {
            "br::InputSystem",    "br::WebRequestSystem",  "br::UiInputSystem",
            "br::FocusNavigator", "br::TweenSystem",       "br::PhysicsWorld",
            "br::AudioSystem",    "br::PrefsCommitSystem", "br::(anonymous namespace)::GameSystem"};
        EXPECT_EQ(SystemNames(Engine::Get().systems()), expected);

        // A scene that makes an animation and a collider in the middle of a run moves nothing.
        HeadlessRunner runner;
        GameObject* box = GameObject::Create("Box");
        Tween::MoveTo(box, Vector3(1.0f), 1.0f);
        runner.Step(1);
        box->AddComponent<BoxCollider>();
        runner.Step(1);
        EXPECT_EQ(Engine::Get().systems(), services.systems());
        Engine::Get().Reset();
    }
    EXPECT_TRUE(Engine::Get().systems().empty());
}

using EngineServicesTest = EngineTest;

TEST_F(EngineServicesTest, ASecondSetWhileOneRunsIsRefusedInDebugBuilds) {
#ifdef NDEBUG
    // The skip returns from the test, so a release build never reaches the death check.
    GTEST_SKIP() << "preconditions are checked in debug builds only";
#endif
    // This style runs the test binary again for the child process instead of continuing from a
    // bare fork, which matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(EngineServices second(nullptr), "second EngineServices");
}

TEST_F(EngineServicesTest, EngineResetPutsTheEnginesProcessStateBack) {
    int counter = 0;
    // The counter is registered while it holds 0 and changed to 9 afterwards, so the reset has to
    // write through the registered address to pass.
    StaticRegistry::Register("Test.counter", &counter);
    counter = 9;
    Screen::SetResolution(640, 480);
    Screen::SetFullScreen(true);
    script.PressKey(KeyCode::Space);
    runner.Step(1);
    // Asserted before the reset, so that the later check on the same key cannot pass just because
    // the press never arrived.
    ASSERT_TRUE(Input::GetKey(KeyCode::Space));
    Toast::Show("hello");
    Sky::Set(Sky::Night);
    Physics::IgnoreLayerCollision(8, 9, true);
    AudioListener::volume = 0.25f;
    AudioListener::pause = true;
    PrefsStore::SetInt("Test.key", 3);

    Engine::Get().Reset();

    EXPECT_EQ(counter, 0);
    EXPECT_EQ(Screen::width(), Screen::DefaultWidth);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Toast::pendingCount(), 0);
    EXPECT_EQ(Sky::current().name, Sky::PresetMaterial(Sky::Day).name);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_EQ(AudioListener::volume, 1.0f);
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_FALSE(PrefsStore::HasKey("Test.key"));
}

}  // namespace
}  // namespace br
