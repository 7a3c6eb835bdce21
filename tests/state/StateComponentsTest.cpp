/*
 * Runs small components inside the engine for a few frames: coin counters, the loading page and an
 * object that outlives scene changes. The coin tests set the balance through StoreManager and step
 * the runner before reading any label. The scene test registers its own scenes and steps after
 * each load, so that the load has happened before the next one.
 */
#include "EngineTest.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "state/DontDestroyOnLoad.h"
#include "state/LoadingPage.h"
#include "state/StoreManager.h"
#include "state/UpdateCoins.h"

namespace br {
namespace {

// Memory-only saved data and a fresh engine.
class StateComponentsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Leaves only the scenes a test registers itself.
        Engine::Get().UnregisterAllScenes();
    }
};

TEST_F(StateComponentsTest, CountersShowTheBalanceWithinOneFrameOfAnyChange) {
    StoreManager::SET_COINS(250);
    GameObject* withOwnLabel = GameObject::Create("Coins");
    Text* ownLabel = withOwnLabel->AddComponent<Text>();
    withOwnLabel->AddComponent<UpdateCoins>();
    GameObject* assigned = GameObject::Create("Other");
    Text* assignedLabel = GameObject::Create("Label")->AddComponent<Text>();
    // The block covers both adding the counter and assigning its label, so the two form one build
    // step.
    Engine::Get().BeginBuild();
    assigned->AddComponent<UpdateCoins>()->Coinstext = assignedLabel;
    Engine::Get().EndBuild();
    runner.Step();
    EXPECT_EQ(ownLabel->text, "250");
    EXPECT_EQ(assignedLabel->text, "250");

    StoreManager::ADDCOINS(1000000);
    runner.Step();
    EXPECT_EQ(ownLabel->text, "1000250") << "plain decimal, no grouping";
    EXPECT_EQ(assignedLabel->text, ownLabel->text);
    // With two counters alive, Obj refers to the one added last.
    EXPECT_EQ(UpdateCoins::Obj.Get(), assigned->GetComponent<UpdateCoins>());
}

TEST_F(StateComponentsTest, CounterWithoutAnyLabelShowsNothingAndDoesNotFail) {
    GameObject::Create("Bare")->AddComponent<UpdateCoins>();
    runner.Step(3);
    EXPECT_FALSE(GameObject::Find("Bare")->GetComponent<UpdateCoins>()->Coinstext);
}

TEST_F(StateComponentsTest, LoadingPageOpensAndClosesItsObject) {
    LoadingPage* page = GameObject::Create("Loading")->AddComponent<LoadingPage>();
    EXPECT_EQ(LoadingPage::Obj.Get(), page);
    page->Close();
    EXPECT_FALSE(page->gameObject()->activeSelf());
    page->Open();
    EXPECT_TRUE(page->gameObject()->activeSelf());
}

TEST_F(StateComponentsTest, MarkedObjectSurvivesSceneLoadsOthersDoNot) {
    SceneManager::RegisterScene("A", 1, [](Scene&) {
        // Both objects come from the same scene, so only the added component can explain why one
        // of them stays.
        GameObject::Create("Keeper")->AddComponent<DontDestroyOnLoad>();
        GameObject::Create("Plain");
    });
    SceneManager::RegisterScene("B", 2, [](Scene&) {});
    SceneManager::LoadScene("A");
    runner.Step();
    SceneManager::LoadScene("B");
    runner.Step();
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("Plain"), nullptr);
}

}  // namespace
}  // namespace br
