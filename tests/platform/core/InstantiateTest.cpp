/*
 * Builds small object trees whose Recorder components point at one another, copies them with
 * Instantiate and checks what the copy holds and when its hooks run. MakeTemplate supplies the
 * usual source: an inactive root and child with references inside the tree and one to an object
 * outside it. References within the tree must follow the copy, while the outside one must stay.
 * Hook calls are read from the static Recorder::journal, which originals and copies share, so a
 * test has to account for what its source object logged. The last tests cover templates whose
 * content comes from a callback run at the first copy.
 */
#include "EngineFixture.h"

using br::GameObject;

namespace {

// Raw pointers into the tree MakeTemplate built, kept so a test can compare the source with its
// copies. They own nothing and go stale once the engine drops the objects.
struct TemplateTree {
    GameObject* root;
    GameObject* child;
    Recorder* rootRecorder;
    Recorder* childRecorder;
};

// An inactive template: root -> child, whose recorders point at each other and at an
// object outside the tree.
TemplateTree MakeTemplate(GameObject* outside) {
    GameObject* root = GameObject::Create("Bus");
    // Switched off before the recorders are added, so that adding them wakes nothing. Tests that
    // expect an empty journal after copying depend on this order.
    root->SetActive(false);
    GameObject* child = GameObject::Create("Wheel", root->transform());
    child->SetTag("Wheels");
    child->SetLayer(14);
    child->transform()->SetLocalPosition({1.0f, 0.0f, 2.0f});
    Recorder* rootRecorder = root->AddComponent<Recorder>();
    Recorder* childRecorder = child->AddComponent<Recorder>();
    rootRecorder->label = "root";
    childRecorder->label = "child";
    rootRecorder->target = child;
    rootRecorder->peer = childRecorder;
    // One entry for each case in a list: a child of the tree, an object outside it and the root
    // itself. A copy should read {its own child, the same outside object, the copy}.
    rootRecorder->targets = {child, outside, root};
    childRecorder->target = outside;
    // Together with the root's peer this closes a cycle, so neither recorder can be copied with
    // final references before the other one exists.
    childRecorder->peer = rootRecorder;
    return {root, child, rootRecorder, childRecorder};
}

}  // namespace

using InstantiateTest = EngineFixture;

TEST_F(InstantiateTest, ReferencesInsideTheTreePointAtTheCopy) {
    GameObject* outside = GameObject::Create("Road");
    const TemplateTree tree = MakeTemplate(outside);

    GameObject* copy = br::Instantiate(*tree.root);
    ASSERT_NE(copy, tree.root);
    GameObject* copyChild = copy->transform()->Find("Wheel")->gameObject();
    Recorder* copyRoot = copy->GetComponent<Recorder>();
    Recorder* copyChildRecorder = copyChild->GetComponent<Recorder>();

    EXPECT_EQ(copyRoot->target.Get(), copyChild);
    EXPECT_EQ(copyRoot->peer.Get(), copyChildRecorder);
    EXPECT_EQ(copyChildRecorder->peer.Get(), copyRoot);
    EXPECT_EQ(copyChildRecorder->target.Get(), outside) << "outside references stay";
    ASSERT_EQ(copyRoot->targets.size(), 3u);
    EXPECT_EQ(copyRoot->targets[0].Get(), copyChild);
    EXPECT_EQ(copyRoot->targets[1].Get(), outside);
    EXPECT_EQ(copyRoot->targets[2].Get(), copy);
    EXPECT_EQ(copyChild->tag(), "Wheels");
    EXPECT_EQ(copyChild->layer(), 14);
    EXPECT_EQ(copyChild->transform()->localPosition(), br::Vector3(1.0f, 0.0f, 2.0f));
    // The template itself is untouched.
    EXPECT_EQ(tree.rootRecorder->target.Get(), tree.child);
}

// The copy inherits the inactive state, and a frame passing does not wake it. Activation then runs
// Awake on the parent before the child.
TEST_F(InstantiateTest, CopyOfAnInactiveTemplateWakesOnlyWhenActivated) {
    GameObject* outside = GameObject::Create("Road");
    const TemplateTree tree = MakeTemplate(outside);
    GameObject* copy = br::Instantiate(*tree.root);
    runner.Step();
    EXPECT_TRUE(Recorder::journal.empty());
    EXPECT_FALSE(copy->activeSelf());
    copy->SetActive(true);
    EXPECT_EQ(JournalOf("Awake"), (std::vector<std::string>{"root.Awake", "child.Awake"}));
}

TEST_F(InstantiateTest, ValueWrittenIntoTheTemplateShowsInLaterCopies) {
    GameObject* outside = GameObject::Create("Road");
    const TemplateTree tree = MakeTemplate(outside);
    GameObject* before = br::Instantiate(*tree.root);
    // Written between two copies: the earlier copy keeps "root" and the later one gets "changed",
    // so a copy takes its values at the moment it is made.
    tree.rootRecorder->label = "changed";
    GameObject* after = br::Instantiate(*tree.root);
    EXPECT_EQ(before->GetComponent<Recorder>()->label, "root");
    EXPECT_EQ(after->GetComponent<Recorder>()->label, "changed");
}

TEST_F(InstantiateTest, ActiveCopyIsAwakeWithItsFieldsAndPoseInPlace) {
    GameObject* original = GameObject::Create("Car");
    original->AddComponent<Recorder>()->label = "car";
    // The original is active, so whatever it logged is dropped here, leaving the copy's calls
    // alone in the journal.
    Recorder::journal.clear();
    GameObject* copy = br::Instantiate(*original, br::Vector3(5.0f, 0.0f, 0.0f),
                                       br::math::FromEuler({0.0f, 90.0f, 0.0f}));
    // The label "car" in these entries shows that fields were copied before Awake ran; a late copy
    // would log the default "r". Start is absent because no frame has been stepped.
    EXPECT_EQ(Recorder::journal, (std::vector<std::string>{"car.Awake", "car.OnEnable"}));
    EXPECT_EQ(copy->transform()->position(), br::Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_NEAR(copy->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(InstantiateTest, SearchesSkipTemplatesButFindTheirCopies) {
    GameObject* outside = GameObject::Create("Road");
    const TemplateTree tree = MakeTemplate(outside);
    br::Engine::Get().MarkAsTemplate(*tree.root);
    EXPECT_EQ(br::FindObjectOfType<Recorder>(true), nullptr);
    // The mark was put on the root, yet its child is hidden from the search as well.
    EXPECT_EQ(GameObject::FindIncludingInactive("Wheel"), nullptr);

    GameObject* copy = br::Instantiate(*tree.root);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_EQ(GameObject::FindIncludingInactive("Wheel"),
              copy->transform()->GetChild(0)->gameObject());
    // A template is still a part of its scene: the copy source stays usable.
    EXPECT_EQ(tree.rootRecorder->target.Get(), tree.child);
}

TEST_F(InstantiateTest, TemplateMadeOnFirstUseIsBuiltOnceAtItsFirstCopy) {
    GameObject* outside = GameObject::Create("Road");
    GameObject* root = GameObject::Create("Bus");
    root->SetActive(false);
    int fills = 0;
    // The callback captures locals by reference and runs later, inside Instantiate, so fills and
    // outside must still be alive then.
    br::Engine::Get().MarkAsTemplate(*root, [&](GameObject& filled) {
        ++fills;
        Recorder* recorder = filled.AddComponent<Recorder>();
        recorder->label = "root";
        GameObject* child = GameObject::Create("Wheel", filled.transform());
        recorder->target = child;
        recorder->targets = {child, outside};
    });
    EXPECT_TRUE(br::Engine::Get().TemplateWaits(*root));
    EXPECT_EQ(root->transform()->childCount(), 0);

    GameObject* first = br::Instantiate(*root);
    GameObject* second = br::Instantiate(*root);
    EXPECT_EQ(fills, 1);
    EXPECT_FALSE(br::Engine::Get().TemplateWaits(*root));
    // The template holds what was built, asleep; each copy holds its own, remapped.
    EXPECT_EQ(root->transform()->childCount(), 1);
    EXPECT_TRUE(Recorder::journal.empty());
    for (GameObject* copy : {first, second}) {
        auto* recorder = copy->GetComponent<Recorder>();
        ASSERT_NE(recorder, nullptr);
        EXPECT_EQ(recorder->target.Get(), copy->transform()->Find("Wheel")->gameObject());
        EXPECT_EQ(recorder->targets[1].Get(), outside);
    }
    second->SetActive(true);
    // Just one entry, because the child built by the callback carries no Recorder.
    EXPECT_EQ(JournalOf("Awake"), (std::vector<std::string>{"root.Awake"}));
    br::Engine::Get().FillTemplate(*root);
    EXPECT_EQ(fills, 1) << "filled once only";
}

// Neither copying an unrelated object nor resetting the engine may run a waiting callback.
TEST_F(InstantiateTest, TemplateNeverCopiedIsNeverBuilt) {
    int fills = 0;
    GameObject* root = GameObject::Create("Track");
    root->SetActive(false);
    br::Engine::Get().MarkAsTemplate(*root, [&](GameObject&) { ++fills; });
    br::Instantiate(*GameObject::Create("Car"));
    br::Engine::Get().Reset();
    EXPECT_EQ(fills, 0);
}
