/*
 * Checks scene loading, what survives it, and the clocks. Scenes are registered with a builder
 * function that creates their objects; LoadScene only records the request, and the next step
 * carries it out at the end of its frame. The old scene's objects are then destroyed and the new
 * scene's are built, but those start one frame later. Objects marked with DontDestroyOnLoad stay.
 */
#include "EngineFixture.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

using br::GameObject;
using br::SceneManager;

namespace {

// Gives each scene one labelled recorder, so the journal shows which scene a hook came from.
// "Theme_1" is registered with index -1 and the tests load it by name.
void RegisterTwoScenes() {
    SceneManager::RegisterScene("Menu", 1, [](br::Scene&) {
        GameObject::Create("MenuRoot")->AddComponent<Recorder>()->label = "menu";
    });
    SceneManager::RegisterScene("Theme_1", -1, [](br::Scene&) {
        GameObject::Create("RaceRoot")->AddComponent<Recorder>()->label = "race";
    });
}

}  // namespace

using SceneTest = EngineFixture;

TEST_F(SceneTest, LoadTakesEffectAfterTheFrameAndNotifies) {
    RegisterTwoScenes();
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoadedListener([&](br::Scene& scene) { loaded.push_back(scene.name()); });
    // Loading works by build index as well as by name; 1 selects "Menu".
    ASSERT_TRUE(SceneManager::LoadScene(1));
    runner.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);

    // Requested mid-frame: the old scene is still there until the frame ends.
    SceneManager::LoadScene("Theme_1");
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    runner.Step();
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_NE(GameObject::Find("RaceRoot"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Theme_1"}));
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
    // The new scene's components start on the following frame.
    EXPECT_EQ(JournalOf("Start"), std::vector<std::string>{"menu.Start"});
    runner.Step();
    EXPECT_EQ(JournalOf("Start").back(), "race.Start");
}

TEST_F(SceneTest, SurvivorsKeepTheirObjectsAcrossLoads) {
    RegisterTwoScenes();
    GameObject* manager = GameObject::Create("AdManager");
    GameObject* child = GameObject::Create("Overlay", manager->transform());
    Recorder* recorder = manager->AddComponent<Recorder>();
    br::Engine::Get().DontDestroyOnLoad(*child);  // marks the whole tree it belongs to
    GameObject::Create("Transient");
    SceneManager::LoadScene("Menu");
    runner.Step();
    SceneManager::LoadScene("Theme_1");
    runner.Step();
    EXPECT_EQ(GameObject::Find("AdManager"), manager);
    EXPECT_EQ(GameObject::Find("Overlay"), child);
    EXPECT_EQ(GameObject::Find("Transient"), nullptr);
    EXPECT_GT(recorder->updates, 0);
    // The manager's recorder keeps the default label, so its destruction would show as
    // "r.OnDestroy". Only the menu's own recorder may have been destroyed.
    EXPECT_TRUE(JournalOf("OnDestroy").empty() ||
                JournalOf("OnDestroy") == std::vector<std::string>{"menu.OnDestroy"});
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndNothingChanges) {
    RegisterTwoScenes();
    GameObject::Create("Keep");
    // An unknown name and an unregistered index both return false, and the frame that follows
    // leaves the current objects alone.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::LoadScene(7));
    runner.Step();
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
}

TEST_F(SceneTest, UnloadingReleasesEveryObject) {
    RegisterTwoScenes();
    SceneManager::LoadScene("Menu");
    runner.Step();
    // The baseline is taken with "Menu" loaded, so the final count must be taken in the same
    // scene.
    const std::size_t live = br::Object::LiveCount();
    for (int i = 0; i < 5; ++i) {
        SceneManager::LoadScene(i % 2 ? "Menu" : "Theme_1");
        runner.Step();
    }
    // The loop ends on "Theme_1", as its last i is 4, so "Menu" is loaded once more before
    // comparing.
    SceneManager::LoadScene("Menu");
    runner.Step();
    EXPECT_EQ(br::Object::LiveCount(), live);
}

TEST_F(SceneTest, ClocksAdvanceOnlyThroughFrames) {
    EXPECT_EQ(br::Time::frameCount(), 0);
    runner.Step(60);
    EXPECT_EQ(br::Time::frameCount(), 60);
    EXPECT_NEAR(br::Time::time(), 1.0f, 1e-4f);
    br::Time::SetTimeScale(0.5f);
    // Sixty more frames add one second of real time but only half a second of game time: 1 + 0.5 =
    // 1.5 against 1 + 1 = 2.
    runner.Step(60);
    EXPECT_NEAR(br::Time::time(), 1.5f, 1e-4f);
    EXPECT_NEAR(br::Time::unscaledTime(), 2.0f, 1e-4f);
    EXPECT_NEAR(br::Time::realtimeSinceStartup(), 2.0f, 1e-4f);
}
