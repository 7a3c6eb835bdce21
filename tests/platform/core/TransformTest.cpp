#include "EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

using br::GameObject;
using br::Vector3;

namespace {
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}
}  // namespace

using TransformTest = EngineFixture;

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 set;
        Vector3 read;
    };
    const Case cases[] = {
        {{0, -90, 0}, {0, 270, 0}},   {{0, 450, 0}, {0, 90, 0}},  {{0, 360, 0}, {0, 0, 0}},
        {{10, 200, 0}, {10, 200, 0}}, {{-10, 0, 0}, {350, 0, 0}}, {{0, 0, -45}, {0, 0, 315}},
    };
    br::Transform* t = GameObject::Create("t")->transform();
    for (const Case& c : cases) {
        t->SetEulerAngles(c.set);
        ExpectNear(t->eulerAngles(), c.read);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(t->eulerAngles()[i], 0.0f);
            EXPECT_LT(t->eulerAngles()[i], 360.0f);
        }
    }
}

TEST_F(TransformTest, HeadingNinetyFacesPlusX) {
    br::Transform* t = GameObject::Create("t")->transform();
    t->SetEulerAngles({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->right(), {0, 0, -1});
    EXPECT_NEAR(br::math::Heading(t->forward()), 90.0f, 1e-3f);
    t->LookAt({0, 0, -10});
    EXPECT_NEAR(t->eulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(TransformTest, ChildFollowsParentAndReparentingKeepsWorldPose) {
    br::Transform* parent = GameObject::Create("p")->transform();
    br::Transform* child = GameObject::Create("c", parent)->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    child->SetLocalPosition({0, 0, 5});
    ExpectNear(child->position(), {15, 0, 0});
    EXPECT_NEAR(child->eulerAngles().y, 90.0f, 1e-3f);

    child->SetParent(nullptr);
    ExpectNear(child->position(), {15, 0, 0});
    EXPECT_EQ(parent->childCount(), 0);

    br::Transform* other = GameObject::Create("o")->transform();
    other->SetPosition({0, 0, 100});
    child->SetParent(other, false);
    ExpectNear(child->localPosition(), {15, 0, 0});
    ExpectNear(child->position(), {15, 0, 100});
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndFindWalksPaths) {
    br::Transform* root = GameObject::Create("Root")->transform();
    for (const char* name : {"A", "B", "C"}) GameObject::Create(name, root);
    GameObject* leaf = GameObject::Create("Leaf", root->GetChild(1));
    leaf->SetActive(false);
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "A");
    EXPECT_EQ(root->Find("B/Leaf"), leaf->transform()) << "inactive children are found too";
    EXPECT_EQ(root->Find("B/Nope"), nullptr);
    EXPECT_EQ(leaf->Path(), "Root/B/Leaf");
    root->GetChild(2)->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "C");
    EXPECT_EQ(root->GetChild(0)->GetSiblingIndex(), 0);
}

TEST_F(TransformTest, ParentingAcrossActivationUpdatesTheHierarchyState) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(r->gameObject()->activeInHierarchy());
    EXPECT_FALSE(r->isActiveAndEnabled());
    r->transform()->SetParent(nullptr);
    EXPECT_TRUE(r->isActiveAndEnabled());
}
