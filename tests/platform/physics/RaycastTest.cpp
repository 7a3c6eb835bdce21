/*
 * Checks what Physics::Raycast reports, first on small scenes with distances worked out by hand
 * and then on a large random one. The small scenes cover triggers, layer masks, child boxes of a
 * body, meshes and degenerate rays. The random scene, in RaycastWalkTest, sends the same ray
 * through PhysicsWorld::Raycast and RaycastByBulletWalk and demands identical answers while
 * objects move, appear and vanish. Many casts are made before any physics step, so colliders must
 * be visible to rays as soon as they are created.
 */
#include <random>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/Layers.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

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
    // Left out by the default mask and hit only when the mask names its layer, as AllLayers does
    // in the third case.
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
            // Nothing was hit, so hit holds no object to look at.
            continue;
        }
        ASSERT_TRUE(found) << c.expected;
        EXPECT_EQ(hit.gameObject->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 0.02f) << c.expected;
        EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 0.02f);
        // The normal points back towards the ray's origin.
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
}

TEST_F(RaycastTest, HitsTheRightChildOfABodyAndReportsTheBody) {
    GameObject* car = GameObject::Create("Car");
    Box("Cabin", Vector3(-3.0f, 0.0f, 10.0f), Vector3(1.0f), false, car->transform());
    Box("Trailer", Vector3(3.0f, 0.0f, 10.0f), Vector3(1.0f), false, car->transform());
    auto* body = car->AddComponent<Rigidbody>();
    body->isKinematic = true;
    // The two boxes share one body, so the hit must name the right child as well as the common
    // body. Both front faces are at z 9.5.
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
    // Spans x 9.5 to 9.9 and z -0.15 to 110.15. Rays start at x 9, so they should hit after 0.5.
    // The other piece sits on the opposite side and makes the body a real compound.
    Box("Piece", Vector3(9.7f, 0.5f, 55.0f), Vector3(0.4f, 1.0f, 110.3f), false, wall->transform());
    Box("Other", Vector3(-9.7f, 0.5f, 40.0f), Vector3(0.4f, 1.0f, 80.0f), false, wall->transform());
    auto* body = wall->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    runner.Step(1);
    int missed = 0;
    // 73 rays from z 1 to 109. Misses are counted instead of stopping the test, so a failure tells
    // how much of the length is affected.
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
    // Both triangles are wound so that their normals point up, towards the ray and the falling
    // crate. The vertices are local: with the object at y 1 the surface is at y 1, 4 below a ray
    // starting at y 5.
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
    // Surface at 1 plus half the crate's height of 1.
    EXPECT_NEAR(crate->transform()->position().y, 1.5f, 0.06f);
}

TEST_F(RaycastTest, NoWorldOrZeroLengthMeansNoHit) {
    // Cast before the test has created any collider.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 10.0f));
    Box("Wall", Vector3(0.0f, 0.0f, 5.0f), Vector3(1.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f), 10.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 0.0f));
    // The direction has length 3, yet the wall is still found: the ray's reach comes from the
    // length argument, and the direction need not be normalised.
    EXPECT_TRUE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f, 0.0f, 3.0f), 10.0f));
}

// Ray casts walk their own tree of fixed objects and leave out what lies beyond the closest
// hit; they must still report exactly what Bullet's own walk of its broadphase reports, ties
// between coplanar faces included, while objects join, move, leave and fall.
class RaycastWalkTest : public RaycastTest {
protected:
    // A fixed seed lets a failing ray be reproduced with the same build. Scene and rays draw from
    // this one sequence, so adding or removing a draw changes everything after it.
    std::mt19937 random{20260117u};

    float Uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    }
    // A random point over a square 180 wide, which lies inside the default ground of 200. A height
    // of 0 gives a point at ground level.
    Vector3 Anywhere(float height) {
        return Vector3(Uniform(-90.0f, 90.0f), Uniform(0.0f, height), Uniform(-90.0f, 90.0f));
    }
    GameObject* TurnedBox(const std::string& name, const Vector3& position, const Vector3& size,
                          bool trigger = false) {
        GameObject* box = Box(name, position, size, trigger);
        // Turning the box about the vertical makes its bounding box larger than its shape, so rays
        // can meet the bounds and still miss the box. Its top stays level, which the tie cases
        // need.
        box->transform()->SetEulerAngles(Vector3(0.0f, Uniform(0.0f, 360.0f), 0.0f));
        return box;
    }

    // Casts a batch of rays both ways and counts those that differ.
    void ExpectSameHits(int rays) {
        PhysicsWorld& world = PhysicsWorld::Get();
        for (int i = 0; i < rays; ++i) {
            // Starts between y -0.5 and 7.5, so some rays begin below the ground's surface or
            // inside a box.
            const Vector3 origin = Anywhere(8.0f) - Vector3(0.0f, 0.5f, 0.0f);
            Vector3 direction(Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f));
            // Out of ten rays, three go straight down, two run level, four go in a free direction,
            // and the last is free too but sees every layer.
            const int kind = i % 10;
            if (kind < 3) direction = Vector3(0.0f, -1.0f, 0.0f);  // ties on flush tops
            if (kind == 3 || kind == 4) direction.y = 0.0f;
            // Replaces a direction too short to give a reliable heading.
            if (glm::length(direction) < 1e-3f) direction = Vector3(0.0f, 0.0f, 1.0f);
            const float length = Uniform(1.0f, 150.0f);
            const std::uint32_t mask =
                kind == 9 ? Layers::AllLayers : Physics::DefaultRaycastLayers;
            RaycastHit fast;
            RaycastHit reference;
            const bool found = world.Raycast(origin, direction, length, &fast, mask);
            const bool expected =
                world.RaycastByBulletWalk(origin, direction, length, &reference, mask);
            ++casts;
            // A failed assertion leaves this helper but not the test, which goes on with its next
            // batch; the batch trace tells the failures apart.
            ASSERT_EQ(found, expected) << "ray " << i;
            if (!found) continue;
            ++hits;
            ASSERT_EQ(fast.collider.Get(), reference.collider.Get())
                << "ray " << i << ": " << fast.gameObject->name() << " instead of "
                << reference.gameObject->name();
            // Compared exactly, without a tolerance: both walks should end in the same calculation
            // for the same collider, so even a rounding difference counts.
            ASSERT_EQ(fast.distance, reference.distance) << "ray " << i;
            ASSERT_EQ(fast.normal, reference.normal) << "ray " << i;
        }
    }

    // Running totals over all batches, used at the end to show that the comparison was not mostly
    // between two misses.
    int casts = 0;
    int hits = 0;
};

TEST_F(RaycastWalkTest, ReportsWhatBulletsOwnWalkReports) {
    Ground();
    // A road strip whose surface lies in the ground's top face.
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    // 41 rows of two vertices, 4 apart, make 40 quads from z -80 to 80. Row 0 has no row before it
    // to join. For row 1, a is 0 and the triangles are 0, 2, 1 and 1, 2, 3, both facing up.
    for (int i = 0; i <= 40; ++i) {
        const float z = -80.0f + 4.0f * static_cast<float>(i);
        vertices.push_back({-6.0f, 0.0f, z});
        vertices.push_back({6.0f, 0.0f, z});
        if (i == 0) continue;
        const int a = 2 * (i - 1);
        indices.insert(indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    GameObject::Create("Road")->AddComponent<MeshCollider>()->SetMesh(vertices, indices);

    // Holds the boxes that may be destroyed later. Zones, falling bodies and drifting boxes are
    // kept out of it, so the pointers in drifting stay valid throughout.
    std::vector<GameObject*> statics;
    for (int i = 0; i < 120; ++i) {
        statics.push_back(
            TurnedBox("Box" + std::to_string(i), Anywhere(4.0f),
                      Vector3(Uniform(0.5f, 6.0f), Uniform(0.5f, 4.0f), Uniform(0.5f, 6.0f))));
    }
    // Slabs flush with the ground, and pairs of boxes with their tops level with each other.
    for (int i = 0; i < 30; ++i) {
        Vector3 at = Anywhere(0.0f);
        // Half of the slab's height of 0.5, which puts its top at exactly 0, level with the ground
        // and the road.
        at.y = -0.25f;
        statics.push_back(TurnedBox("Slab" + std::to_string(i), at, Vector3(3.0f, 0.5f, 3.0f)));
    }
    for (int i = 0; i < 15; ++i) {
        Vector3 at = Anywhere(0.0f);
        // Box A is 2 high around y 1 and box B is 1 high around y 1.5, so both tops are at 2. They
        // overlap in plan, and a ray straight down there meets both at the same distance.
        at.y = 1.0f;
        statics.push_back(TurnedBox("PairA" + std::to_string(i), at, Vector3(2.0f, 2.0f, 4.0f)));
        statics.push_back(Box("PairB" + std::to_string(i), at + Vector3(1.0f, 0.5f, 0.0f),
                              Vector3(2.0f, 1.0f, 2.0f)));
    }
    for (int i = 0; i < 40; ++i) {
        GameObject* zone = TurnedBox("Zone" + std::to_string(i), Anywhere(2.0f),
                                     Vector3(Uniform(2.0f, 16.0f), 2.0f, 1.0f), true);
        // These zones are visible only to the rays cast with AllLayers, so the two walks must also
        // agree on filtering by mask.
        if (i % 3 == 0) zone->SetLayer(Layers::IgnoreRaycast);
    }
    for (int i = 0; i < 12; ++i) {
        Body("Falling" + std::to_string(i), Anywhere(10.0f) + Vector3(0.0f, 4.0f, 0.0f),
             Vector3(1.5f, 1.0f, 3.0f), 500.0f);
    }
    std::vector<GameObject*> drifting;
    for (int i = 0; i < 10; ++i) {
        drifting.push_back(Box("Drifting" + std::to_string(i), Anywhere(3.0f), Vector3(5.0f)));
    }

    for (int batch = 0; batch < 12; ++batch) {
        SCOPED_TRACE("batch " + std::to_string(batch));
        ExpectSameHits(150);
        // Fixed colliders that move, new ones, and some that go.
        for (GameObject* box : drifting) box->transform()->SetPosition(Anywhere(3.0f));
        // Batches 1, 4, 7 and 10 add six boxes each, and batches 2, 6 and 10 remove five. The list
        // starts with 180 entries, so it never runs empty.
        if (batch % 3 == 1) {
            for (int i = 0; i < 6; ++i) {
                statics.push_back(TurnedBox("Late" + std::to_string(batch * 10 + i), Anywhere(4.0f),
                                            Vector3(Uniform(0.5f, 6.0f))));
            }
        }
        if (batch % 4 == 2) {
            for (int i = 0; i < 5; ++i) {
                const std::size_t pick = static_cast<std::size_t>(random() % statics.size());
                Destroy(statics[pick]);
                // Taken off the list at once, so that a later pick cannot destroy the same object
                // again.
                statics.erase(statics.begin() + static_cast<std::ptrdiff_t>(pick));
            }
        }
        // Right after the changes reach the world, then once Bullet has settled them.
        runner.Step(1);
        ExpectSameHits(150);
        runner.Step(2);
    }
    // The 12 batches cast 3600 rays in total, so more than 1200 must hit.
    EXPECT_GT(hits, casts / 3) << "the rays should mostly meet something";
}
