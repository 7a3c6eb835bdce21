/*
 * Pins down the order in which the engine calls component hooks and when activation, creation and
 * destruction take effect. Recorders write each hook to the shared journal, the runner steps whole
 * frames, and the tests compare the journal with an exact sequence. Objects made between
 * BeginBuild and EndBuild wake at EndBuild; outside a build a component on an active object wakes
 * inside AddComponent. Start and Update come later, from the frame itself. The last two tests
 * cover searches by name, tag and component instead.
 */
#include "EngineFixture.h"

using br::Engine;
using br::GameObject;

namespace {

// Spawns a child object with a Recorder from inside its own Update, once.
class Spawner : public br::Component {
    BR_COMPONENT(Spawner)

public:
    bool spawned = false;
    void Update() override {
        // Without this guard each frame would add another object and the journal positions the
        // test reads would shift.
        if (spawned) return;
        spawned = true;
        // The build holds back Awake until EndBuild, so the label is already "late" when the hooks
        // are logged.
        br::Engine::Get().BeginBuild();
        GameObject::Create("late")->AddComponent<Recorder>()->label = "late";
        br::Engine::Get().EndBuild();
        // Logged after EndBuild, so its place in the journal shows that the new object woke inside
        // that call.
        Recorder::journal.push_back("spawner.Spawned");
    }
};

// Outside a build the component wakes before its label is set and logs under the default "r".
// Tests that check names therefore build, or clear the journal after setup.
Recorder* MakeRecorder(const std::string& label, br::Transform* parent = nullptr) {
    Recorder* r = GameObject::Create(label, parent)->AddComponent<Recorder>();
    r->label = label;
    return r;
}

}  // namespace

using LifecycleTest = EngineFixture;

TEST_F(LifecycleTest, BuiltObjectsAllAwakeBeforeAnyStartAndStartBeforeUpdate) {
    Engine& engine = Engine::Get();
    engine.BeginBuild();
    MakeRecorder("a");
    MakeRecorder("b");
    // Fields set after AddComponent are in place before Awake while building.
    EXPECT_TRUE(Recorder::journal.empty());
    engine.EndBuild();
    runner.Step();
    // Awake and OnEnable run as a pair for each object, whereas Start and Update each go through
    // all the objects in turn.
    const std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "b.Awake",  "b.OnEnable",
                                               "a.Start", "b.Start",    "a.Update", "b.Update"};
    EXPECT_EQ(Recorder::journal, expected);
}

TEST_F(LifecycleTest, InactiveObjectIsAwakenedOnlyAtItsFirstActivation) {
    Recorder* parent = MakeRecorder("p");
    Recorder* child = MakeRecorder("c", parent->transform());
    // No frame has run yet, so both recorders are awake but not started. That is why their Start
    // still appears in the expected list below, while their Awake does not.
    parent->gameObject()->SetActive(false);
    Recorder::journal.clear();

    Engine::Get().BeginBuild();
    GameObject* dormant = GameObject::Create("d");
    dormant->SetActive(false);
    dormant->AddComponent<Recorder>()->label = "d";
    Engine::Get().EndBuild();
    runner.Step(3);
    EXPECT_TRUE(Recorder::journal.empty()) << "an inactive object gets no calls";

    // The object created last is activated first, which separates the two orders: "d" leads the
    // Start calls but comes last in Update.
    dormant->SetActive(true);
    parent->gameObject()->SetActive(true);
    runner.Step();
    // Start runs in activation order; Update in creation order.
    const std::vector<std::string> expected = {"d.Awake",  "d.OnEnable", "p.OnEnable", "c.OnEnable",
                                               "d.Start",  "p.Start",    "c.Start",    "p.Update",
                                               "c.Update", "d.Update"};
    EXPECT_EQ(Recorder::journal, expected);
    EXPECT_TRUE(child->gameObject()->activeInHierarchy());
}

TEST_F(LifecycleTest, SetActiveCascadesToChildrenButKeepsTheirOwnSwitch) {
    Recorder* root = MakeRecorder("root");
    Recorder* mid = MakeRecorder("mid", root->transform());
    Recorder* leaf = MakeRecorder("leaf", mid->transform());
    // Set on the leaf itself, so turning the root off and on later must not change it.
    leaf->gameObject()->SetActive(false);
    runner.Step();
    Recorder::journal.clear();

    root->gameObject()->SetActive(false);
    EXPECT_FALSE(mid->gameObject()->activeInHierarchy());
    EXPECT_TRUE(mid->gameObject()->activeSelf());
    // The leaf is missing because it was already inactive, so nothing changed for it. The parent
    // is told before its child.
    EXPECT_EQ(JournalOf("OnDisable"),
              (std::vector<std::string>{"root.OnDisable", "mid.OnDisable"}));

    root->gameObject()->SetActive(true);
    EXPECT_FALSE(leaf->gameObject()->activeInHierarchy()) << "the leaf's own switch is still off";
    EXPECT_EQ(JournalOf("OnEnable"), (std::vector<std::string>{"root.OnEnable", "mid.OnEnable"}));
    EXPECT_TRUE(JournalOf("Awake").empty()) << "Awake runs once per component, ever";
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsOnTheNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    runner.Step();
    // Awake and OnEnable run inside the creating call; Start waits for the next frame.
    EXPECT_EQ(Recorder::journal,
              (std::vector<std::string>{"late.Awake", "late.OnEnable", "spawner.Spawned"}));
    runner.Step();
    // The second frame adds late.Start and late.Update after the three earlier entries, so Start
    // sits at index 3 and Update is last.
    EXPECT_EQ(Recorder::journal.back(), "late.Update");
    EXPECT_EQ(Recorder::journal[3], "late.Start");
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButStartsOnlyWhenEnabled) {
    Engine::Get().BeginBuild();
    Recorder* r = MakeRecorder("r");
    r->SetEnabled(false);
    Engine::Get().EndBuild();
    runner.Step(2);
    // Disabling the component holds back OnEnable, Start and Update but not Awake, which depends
    // on the object being active.
    EXPECT_EQ(Recorder::journal, std::vector<std::string>{"r.Awake"});
    EXPECT_EQ(r->updates, 0);

    r->SetEnabled(true);
    runner.Step();
    EXPECT_EQ(Recorder::journal,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Recorder* r = MakeRecorder("r");
    Recorder* child = MakeRecorder("child", r->transform());
    runner.Step();
    const br::Ref<Recorder> handle(r);
    const br::Ref<Recorder> childHandle(child);
    // Destroying the parent takes the child with it, so both handles must read null after the next
    // frame.
    br::Destroy(r->gameObject());
    EXPECT_TRUE(handle) << "still readable until the frame ends";
    Recorder::journal.clear();
    runner.Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    // Children are destroyed before their parent, the reverse of the order in which OnDisable
    // reaches them.
    EXPECT_EQ(JournalOf("OnDestroy"), (std::vector<std::string>{"child.OnDestroy", "r.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("r"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Recorder* r = MakeRecorder("r");
    const br::Ref<Recorder> handle(r);
    br::Destroy(r->gameObject(), 0.5f);
    // The clock stands at about 0.45 s and then 0.55 s. That is three frames to either side of the
    // 0.5 s delay, so rounding to whole frames cannot change the outcome.
    runner.StepSeconds(0.45f);
    EXPECT_TRUE(handle);
    runner.StepSeconds(0.1f);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, FindByNameAndTagSkipInactiveObjects) {
    GameObject* first = GameObject::Create("Twin");
    GameObject* second = GameObject::Create("Twin");
    first->SetTag("Finish");
    second->SetTag("Finish");
    // Among active objects of the same name, the one created first wins.
    EXPECT_EQ(GameObject::Find("Twin"), first);
    first->SetActive(false);
    EXPECT_EQ(GameObject::Find("Twin"), second);
    EXPECT_EQ(GameObject::FindWithTag("Finish"), second);
    EXPECT_EQ(GameObject::FindIncludingInactive("Twin"), first);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Finish").size(), 1u);
}

TEST_F(LifecycleTest, GetComponentInChildrenSearchesDepthFirstAndSkipsInactive) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    Recorder* inA = a->AddComponent<Recorder>();
    Recorder* inB = b->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inA);
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inB);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), inA);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The upward search starts at the object itself, so a component on "b" is found without
    // climbing.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), inB);
    // Searching by name looks at this object alone: the root has no Recorder of its own, although
    // its children do.
    EXPECT_EQ(root->GetComponentByName("Recorder"), nullptr);
    EXPECT_EQ(b->GetComponentByName("Recorder"), inB);
}
