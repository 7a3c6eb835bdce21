/*
 * Exercises the transform hierarchy: Euler read-back, facing directions, parenting, sibling order,
 * path lookup and cached world values. Each test builds its own objects and compares vectors
 * through ExpectNear, because rotations and matrix products leave small rounding errors. The last
 * test is the broadest: it fills the caches of a leaf, applies one change at a time and compares
 * the result with a matrix multiplied afresh from the local values. Its changes build on one
 * another, so their order matters.
 */
#include "EngineFixture.h"

#include <functional>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

using br::GameObject;
using br::Vector3;

namespace {
// The tolerance is absolute and applies to each component. It does not grow with the values, so it
// suits the small coordinates used here; at 100 a float still resolves steps of about 0.00001.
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
    // Angles wrap by whole turns: -90 + 360 = 270 and 450 - 360 = 90. A full 360 must read as 0,
    // because the range leaves out its upper end.
    const Case cases[] = {
        {{0, -90, 0}, {0, 270, 0}},   {{0, 450, 0}, {0, 90, 0}},  {{0, 360, 0}, {0, 0, 0}},
        {{10, 200, 0}, {10, 200, 0}}, {{-10, 0, 0}, {350, 0, 0}}, {{0, 0, -45}, {0, 0, 315}},
    };
    br::Transform* t = GameObject::Create("t")->transform();
    for (const Case& c : cases) {
        t->SetEulerAngles(c.set);
        ExpectNear(t->eulerAngles(), c.read);
        // The range is checked without a tolerance, since ExpectNear would accept -0.00001 as 0.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(t->eulerAngles()[i], 0.0f);
            EXPECT_LT(t->eulerAngles()[i], 360.0f);
        }
    }
}

TEST_F(TransformTest, HeadingNinetyFacesPlusX) {
    br::Transform* t = GameObject::Create("t")->transform();
    t->SetEulerAngles({0, 90, 0});
    // A turn of 90 degrees about y carries +Z to +X and +X to -Z. Checking right as well as
    // forward would also reveal a roll or a mirrored axis.
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->right(), {0, 0, -1});
    EXPECT_NEAR(br::math::Heading(t->forward()), 90.0f, 1e-3f);
    // The target lies along -Z from the unmoved object, half a turn from +Z. LookAt has to replace
    // the earlier heading of 90, not add to it.
    t->LookAt({0, 0, -10});
    EXPECT_NEAR(t->eulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(TransformTest, ChildFollowsParentAndReparentingKeepsWorldPose) {
    br::Transform* parent = GameObject::Create("p")->transform();
    br::Transform* child = GameObject::Create("c", parent)->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    // The parent's turn maps local +Z onto world +X, so five units ahead of it become 10 + 5 = 15
    // on x.
    child->SetLocalPosition({0, 0, 5});
    ExpectNear(child->position(), {15, 0, 0});
    EXPECT_NEAR(child->eulerAngles().y, 90.0f, 1e-3f);

    // With the second argument left out, the world pose is kept and the local values are
    // rewritten. The child now has local position (15, 0, 0), which the next step builds on.
    child->SetParent(nullptr);
    ExpectNear(child->position(), {15, 0, 0});
    EXPECT_EQ(parent->childCount(), 0);

    br::Transform* other = GameObject::Create("o")->transform();
    other->SetPosition({0, 0, 100});
    // Passing false keeps the local values instead, so the world position jumps: (15, 0, 0) + (0,
    // 0, 100).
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
    // Moving C from the end to the front pushes A and B back by one place.
    root->GetChild(2)->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "C");
    EXPECT_EQ(root->GetChild(0)->GetSiblingIndex(), 0);
}

TEST_F(TransformTest, ParentingAcrossActivationUpdatesTheHierarchyState) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    // The recorder's own object stays active; the inactive parent alone switches it off. That is
    // why detaching it below is enough to enable it again.
    r->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(r->gameObject()->activeInHierarchy());
    EXPECT_FALSE(r->isActiveAndEnabled());
    r->transform()->SetParent(nullptr);
    EXPECT_TRUE(r->isActiveAndEnabled());
}

// World values are cached; every kind of change above a transform must reach it.
TEST_F(TransformTest, CachedWorldValuesFollowEveryChangeAboveThem) {
    using br::Transform;
    // With three levels, a change at root has to pass through mid to reach leaf. The separate tree
    // under other gives leaf a different parent to move to.
    Transform* root = GameObject::Create("root")->transform();
    Transform* mid = GameObject::Create("mid", root)->transform();
    Transform* leaf = GameObject::Create("leaf", mid)->transform();
    Transform* other = GameObject::Create("other")->transform();
    other->SetPosition({0, 50, 0});
    root->SetPosition({10, 0, 0});
    mid->SetLocalEulerAngles({0, 90, 0});
    mid->SetLocalScale({2, 2, 2});
    leaf->SetLocalPosition({0, 0, 1});

    // The world matrix built from scratch out of the local values on the way to the root.
    const auto expectedMatrix = [](const Transform* t) {
        // Each pass multiplies an ancestor's matrix on the left, giving root * mid * leaf, so a
        // point is transformed by the leaf first and by the root last.
        br::Matrix4 m(1.0f);
        for (; t; t = t->parent()) {
            m = glm::translate(br::Matrix4(1.0f), t->localPosition()) *
                glm::mat4_cast(t->localRotation()) *
                glm::scale(br::Matrix4(1.0f), t->localScale()) * m;
        }
        return m;
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The rows run in order on the same objects: mid can go back under root because the row before
    // detached it, and leaf leaves mid last because the earlier rows reach it through mid.
    const Change changes[] = {
        {"root moves",
         [&] {
             root->SetPosition({-3, 4, 5});
         }},
        {"root turns",
         [&] {
             root->Rotate({0, 30, 0});
         }},
        {"mid scales",
         [&] {
             mid->SetLocalScale({1, 3, 1});
         }},
        {"mid turns",
         [&] {
             mid->SetLocalRotation(br::math::FromEuler({10, 0, 0}));
         }},
        {"mid is placed in world space",
         [&] {
             mid->SetPositionAndRotation({1, 1, 1}, br::math::FromEuler({0, 45, 0}));
         }},
        {"mid leaves its parent", [&] { mid->SetParent(nullptr, false); }},
        {"mid goes back under root", [&] { mid->SetParent(root, true); }},
        {"leaf moves to another parent", [&] { leaf->SetParent(other, false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        (void)leaf->position();
        (void)leaf->rotation();
        (void)leaf->lossyScale();
        // The reads above fill the caches of leaf. Without them the first read after the change
        // would compute afresh and hide a missed invalidation.
        const std::uint64_t before = leaf->worldStamp();
        EXPECT_EQ(leaf->worldStamp(), before) << "reading changes nothing";
        change.apply();
        // The stamp has to rise even where the pose ends up the same, as when mid goes back under
        // root with its world pose kept.
        EXPECT_GT(leaf->worldStamp(), before);
        const br::Matrix4 m = expectedMatrix(leaf);
        // Column 3 of the matrix holds the translation, column 2 the image of local z, and the
        // column lengths the scale. A new row that put an uneven scale above a turned child would
        // add shear, and the lengths might then no longer match lossyScale.
        ExpectNear(leaf->position(), Vector3(m[3]));
        ExpectNear(leaf->forward(), glm::normalize(Vector3(m[2])));
        ExpectNear(leaf->lossyScale(), {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])),
                                        glm::length(Vector3(m[2]))});
        ExpectNear(leaf->InverseTransformPoint(leaf->TransformPoint({1, 2, 3})), {1, 2, 3});
    }

    // A copy starts from its own values and does not share the original's caches.
    const Vector3 midBefore = mid->position();
    // By now mid is under root again and leaf has moved to other, so the copy holds a root and a
    // mid. Moving the copy must leave the original mid where it was.
    GameObject* copy = br::Instantiate(*root->gameObject());
    copy->transform()->SetPosition({100, 0, 0});
    ExpectNear(mid->position(), midBefore);
    Transform* copiedMid = copy->transform()->Find("mid");
    ASSERT_NE(copiedMid, nullptr);
    ExpectNear(copiedMid->position(), Vector3(expectedMatrix(copiedMid)[3]));
}
