#include "EngineFixture.h"

#include "platform/core/SceneManager.h"

using br::GameObject;
using br::Ref;

namespace {
// A static left over from an earlier scene, as the game's singletons are.
Ref<Recorder> leftOver;
}  // namespace

using RefTest = EngineFixture;

TEST_F(RefTest, ReadsNullOnceTheTargetIsDestroyed) {
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    Ref<Recorder> component(r);
    Ref<GameObject> object(r->gameObject());
    Ref<br::Transform> transform(r->transform());
    EXPECT_EQ(component.Get(), r);
    br::Destroy(r->gameObject());
    runner.Step();
    EXPECT_FALSE(component);
    EXPECT_FALSE(object);
    EXPECT_FALSE(transform);
    EXPECT_TRUE(component == nullptr);
    // A new object reusing the freed slot is not mistaken for the old one.
    Recorder* fresh = GameObject::Create("fresh")->AddComponent<Recorder>();
    EXPECT_FALSE(component);
    EXPECT_NE(component.Get(), fresh);
}

TEST_F(RefTest, StaticFromAnEarlierSceneReadsNullAfterTheSceneChanges) {
    br::SceneManager::RegisterScene("One", 1, [](br::Scene&) {
        leftOver = GameObject::Create("singleton")->AddComponent<Recorder>();
    });
    br::SceneManager::RegisterScene("Two", 2, [](br::Scene&) { GameObject::Create("other"); });
    br::SceneManager::LoadScene("One");
    runner.Step();
    ASSERT_TRUE(leftOver);
    br::SceneManager::LoadScene("Two");
    runner.Step();
    EXPECT_FALSE(leftOver);
    // Using the stale static is a no-op, never a dangling pointer.
    if (leftOver) leftOver->Tick();
    EXPECT_EQ(leftOver.Get(), nullptr);
}

TEST_F(RefTest, DerivedHandleConvertsToBaseHandle) {
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    Ref<br::Component> base = Ref<Recorder>(r);
    EXPECT_EQ(base.Get(), r);
    EXPECT_FALSE(Ref<Recorder>());
}
