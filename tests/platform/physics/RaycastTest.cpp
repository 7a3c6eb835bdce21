#include "PhysicsFixture.h"
#include "platform/physics/Layers.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"

using namespace br;

namespace {

// A layer of the kind a game names for its vehicles.
constexpr int CarLayer = Layers::FirstFree;

}  // namespace

class RaycastTest : public PhysicsFixture {};

TEST_F(RaycastTest, FirstHitRulesTable) {
    // Along +z from the origin: a trigger at 5, an ignore-ray-cast wall at 10, a wall at 20.
    Box("Trigger", Vector3(0.0f, 0.0f, 5.0f), Vector3(2.0f, 2.0f, 1.0f), true);
    GameObject* hidden = Box("Hidden", Vector3(0.0f, 0.0f, 10.0f), Vector3(2.0f, 2.0f, 1.0f));
    hidden->SetLayer(Layers::IgnoreRaycast);
    GameObject* far = Box("Far", Vector3(0.0f, 0.0f, 20.0f), Vector3(2.0f, 2.0f, 1.0f));
    far->SetLayer(CarLayer);

    struct Case {
        Vector3 origin;
        float length;
        std::uint32_t mask;
        const char* expected;  // null: no hit
        float distance;
    };
    const Case cases[] = {
        {Vector3(0.0f), 100.0f, Physics::DefaultRaycastLayers, "Trigger", 4.5f},
        {Vector3(0.0f, 0.0f, 7.0f), 100.0f, Physics::DefaultRaycastLayers, "Far", 12.5f},
        {Vector3(0.0f, 0.0f, 7.0f), 100.0f, Layers::AllLayers, "Hidden", 2.5f},
        {Vector3(0.0f), 4.4f, Physics::DefaultRaycastLayers, nullptr, 0.0f},
        {Vector3(0.0f), 4.6f, Physics::DefaultRaycastLayers, "Trigger", 4.5f},
        {Vector3(0.0f, 0.0f, 7.0f), 100.0f, ~Layers::Mask(CarLayer) & Physics::DefaultRaycastLayers,
         nullptr, 0.0f},
        // Starting inside the trigger, the ray passes out of it.
        {Vector3(0.0f, 0.0f, 5.0f), 100.0f, Physics::DefaultRaycastLayers, "Far", 14.5f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found =
            Physics::Raycast(c.origin, Vector3(0.0f, 0.0f, 1.0f), c.length, hit, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(found) << c.origin.z << " " << c.length;
            continue;
        }
        ASSERT_TRUE(found) << c.expected;
        EXPECT_EQ(hit.gameObject->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 0.02f) << c.expected;
        EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 0.02f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
}

TEST_F(RaycastTest, HitsTheRightChildOfABodyAndReportsTheBody) {
    GameObject* car = GameObject::Create("Car");
    Box("Cabin", Vector3(-3.0f, 0.0f, 10.0f), Vector3(1.0f), false, car->transform());
    Box("Trailer", Vector3(3.0f, 0.0f, 10.0f), Vector3(1.0f), false, car->transform());
    auto* body = car->AddComponent<Rigidbody>();
    body->isKinematic = true;
    for (const auto& [x, name] : {std::pair{-3.0f, "Cabin"}, std::pair{3.0f, "Trailer"}}) {
        RaycastHit hit;
        ASSERT_TRUE(
            Physics::Raycast(Vector3(x, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), 50.0f, hit));
        EXPECT_EQ(hit.gameObject->name(), name);
        EXPECT_EQ(hit.rigidbody.Get(), body);
        EXPECT_NEAR(hit.distance, 9.5f, 0.02f);
    }
}

// A long thin box under a body (a wall piece of a frozen compound) is hit wherever a ray meets
// it, as exactly as a standalone box, and not at all by a ray that starts inside it.
TEST_F(RaycastTest, LongBoxUnderABodyIsHitAlongItsWholeLength) {
    GameObject* wall = GameObject::Create("Wall");
    Box("Piece", Vector3(9.7f, 0.5f, 55.0f), Vector3(0.4f, 1.0f, 110.3f), false, wall->transform());
    Box("Other", Vector3(-9.7f, 0.5f, 40.0f), Vector3(0.4f, 1.0f, 80.0f), false, wall->transform());
    auto* body = wall->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    runner.Step(1);
    int missed = 0;
    for (float z = 1.0f; z < 110.0f; z += 1.5f) {
        RaycastHit hit;
        if (!Physics::Raycast(Vector3(9.0f, 0.5f, z), Vector3(1.0f, 0.0f, 0.0f), 1.5f, hit)) {
            ++missed;
            continue;
        }
        EXPECT_EQ(hit.gameObject->name(), "Piece");
        EXPECT_NEAR(hit.distance, 0.5f, 1e-3f) << z;
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    }
    EXPECT_EQ(missed, 0);
    RaycastHit inside;
    EXPECT_FALSE(
        Physics::Raycast(Vector3(9.7f, 0.5f, 30.0f), Vector3(1.0f, 0.0f, 0.0f), 5.0f, inside));
}

TEST_F(RaycastTest, MeshColliderRoadIsHitFromAbove) {
    GameObject* road = GameObject::Create("Road");
    road->transform()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    auto* mesh = road->AddComponent<MeshCollider>();
    mesh->SetMesh({{-10.0f, 0.0f, -10.0f},
                   {10.0f, 0.0f, -10.0f},
                   {10.0f, 0.0f, 10.0f},
                   {-10.0f, 0.0f, 10.0f}},
                  {0, 2, 1, 0, 3, 2});
    mesh->enabled();
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast(Vector3(2.0f, 5.0f, 3.0f), Vector3(0.0f, -1.0f, 0.0f), 10.0f, hit));
    EXPECT_EQ(hit.gameObject->name(), "Road");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(Vector3(20.0f, 5.0f, 3.0f), Vector3(0.0f, -1.0f, 0.0f), 10.0f));

    // A body dropped on the road comes to rest on it.
    Rigidbody* crate = Body("Crate", Vector3(0.0f, 4.0f, 0.0f));
    runner.StepSeconds(2.0f);
    EXPECT_NEAR(crate->transform()->position().y, 1.5f, 0.06f);
}

TEST_F(RaycastTest, NoWorldOrZeroLengthMeansNoHit) {
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 10.0f));
    Box("Wall", Vector3(0.0f, 0.0f, 5.0f), Vector3(1.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f), 10.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 0.0f));
    EXPECT_TRUE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f, 0.0f, 3.0f), 10.0f));
}
