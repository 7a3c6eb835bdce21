/*
 * Drives boxes and bodies through the physics world and checks how often the trigger and collision
 * callbacks fire, using the counters of ContactProbe components. A test builds its scene with the
 * fixture's helpers, attaches probes, advances the runner by fixed steps of 0.02 s and then reads
 * the counts. FlyThroughZone gives several tests the same moving bus and trigger zone. The cases
 * cover pairing by body, switching a trigger off, destroying an object from a handler, brief
 * breaks in a contact and the layer table.
 */
#include "PhysicsFixture.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

using namespace br;

namespace {

// Layers of the kind a game names for its vehicles and its road.
constexpr int CarLayer = Layers::FirstFree;
// Differs from CarLayer, so ignoring the pair leaves contacts within either layer alone.
constexpr int RoadLayer = Layers::FirstFree + 5;

}  // namespace

class ContactTest : public PhysicsFixture {
protected:
    // A bus of two child boxes flying through a trigger zone on the way.
    Rigidbody* FlyThroughZone(ContactProbe** zoneProbe, ContactProbe** busProbe) {
        // The zone spans z 9 to 11. The bus reaches from 1.5 behind its origin to 1.5 ahead, so at
        // speed 10 its front touches after about 0.75 s and its rear is clear after about 1.25 s.
        GameObject* zone =
            Box("Finish", Vector3(0.0f, 0.0f, 10.0f), Vector3(10.0f, 4.0f, 2.0f), true);
        *zoneProbe = zone->AddComponent<ContactProbe>();
        GameObject* bus = GameObject::Create("Bus");
        Box("BodyFront", Vector3(0.0f, 0.0f, 1.0f), Vector3(1.0f), false, bus->transform());
        Box("BodyBack", Vector3(0.0f, 0.0f, -1.0f), Vector3(1.0f), false, bus->transform());
        auto* body = bus->AddComponent<Rigidbody>();
        // Without gravity the bus keeps its height and stays on a straight line through the zone.
        body->useGravity = false;
        body->SetVelocity(Vector3(0.0f, 0.0f, 10.0f));
        *busProbe = bus->AddComponent<ContactProbe>();
        return body;
    }
};

TEST_F(ContactTest, TriggerEnterAndExitFireOncePerPairOnBothSides) {
    ContactProbe* zone = nullptr;
    ContactProbe* bus = nullptr;
    FlyThroughZone(&zone, &bus);
    // At 0.8 s the front box is inside and the back one is not yet.
    runner.StepSeconds(0.8f);
    EXPECT_EQ(zone->enters, 1);
    EXPECT_EQ(bus->enters, 1);
    runner.StepSeconds(1.5f);
    // The back box has entered by now as well, yet the count stays at 1: the two boxes belong to
    // one body and make one pair with the zone. The front box leaves after the back one enters, so
    // the pair never breaks halfway.
    EXPECT_EQ(zone->enters, 1);
    EXPECT_EQ(zone->exits, 1);
    EXPECT_EQ(bus->exits, 1);
    // The zone sees the entering collider's own object, the bus sees the zone.
    EXPECT_TRUE(zone->lastOther == "BodyFront" || zone->lastOther == "BodyBack");
    EXPECT_EQ(bus->lastOther, "Finish");
}

TEST_F(ContactTest, KinematicBodyStandingInATriggerEntersItOnce) {
    GameObject* zone = Box("Zone", Vector3(0.0f), Vector3(4.0f), true);
    auto* probe = zone->AddComponent<ContactProbe>();
    Rigidbody* car = Body("Car", Vector3(0.0f), Vector3(1.0f));
    car->isKinematic = true;
    runner.Step(20);
    EXPECT_EQ(probe->enters, 1);
    EXPECT_EQ(probe->exits, 0);
    // A static collider without a body never triggers.
    Box("Wall", Vector3(1.0f, 0.0f, 0.0f), Vector3(1.0f));
    runner.Step(5);
    EXPECT_EQ(probe->enters, 1);
}

TEST_F(ContactTest, SwitchingOffATriggerEndsItsPairsWithoutAnExit) {
    ContactProbe* zone = nullptr;
    ContactProbe* bus = nullptr;
    Rigidbody* body = FlyThroughZone(&zone, &bus);
    body->SetVelocity(Vector3(0.0f));
    // Parks the bus in the middle of the zone with no speed, so it overlaps for the rest of the
    // test and any change in the counts comes from switching the collider.
    body->transform()->SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    runner.Step(2);
    ASSERT_EQ(zone->enters, 1);
    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    runner.Step(5);
    EXPECT_EQ(zone->exits, 0);
    EXPECT_EQ(bus->exits, 0);
    zone->GetComponent<BoxCollider>()->SetEnabled(true);
    runner.Step(2);
    // The second enter shows that disabling forgot the pair, although it reported no exit.
    EXPECT_EQ(zone->enters, 2);
}

// The zone touches a child box first, but the whole bus must be gone afterwards. The world has to
// get through the remaining steps after losing a body during a callback.
TEST_F(ContactTest, HandlerMayDestroyWhatItTouched) {
    ContactProbe* zone = nullptr;
    ContactProbe* bus = nullptr;
    FlyThroughZone(&zone, &bus);
    zone->destroyOtherOnEnter = true;
    runner.StepSeconds(2.0f);
    EXPECT_EQ(zone->enters, 1);
    EXPECT_EQ(GameObject::Find("Bus"), nullptr);
}

TEST_F(ContactTest, CollisionEnterFiresOncePerNewContact) {
    GameObject* ground = Ground();
    auto* groundProbe = ground->AddComponent<ContactProbe>();
    Rigidbody* body = Body("Crate", Vector3(0.0f, 3.0f, 0.0f));
    auto* probe = body->gameObject()->AddComponent<ContactProbe>();
    runner.StepSeconds(2.0f);
    EXPECT_EQ(probe->collisions, 1);
    EXPECT_EQ(groundProbe->collisions, 1);
    EXPECT_EQ(probe->lastOther, "Ground");
    EXPECT_EQ(groundProbe->lastOther, "Crate");
    // The other side's body is reported: null for the crate, since the ground has none, and the
    // crate's own body for the ground.
    EXPECT_EQ(probe->lastCollision.rigidbody.Get(), nullptr);
    EXPECT_EQ(groundProbe->lastCollision.rigidbody.Get(), body);
    // Velocity and normal are seen from the crate, which came down onto a surface facing up.
    EXPECT_LT(probe->lastCollision.relativeVelocity.y, -3.0f);
    ASSERT_FALSE(probe->lastCollision.contacts.empty());
    EXPECT_GT(probe->lastCollision.contacts[0].normal.y, 0.9f);

    // Lifted and dropped again: a new contact.
    body->transform()->SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    runner.StepSeconds(2.0f);
    EXPECT_EQ(probe->collisions, 2);
}

// A contact that breaks for fewer fixed steps than the world's grace is the same contact: a
// scrape whose points flicker at the surface counts once; a longer break starts a new one.
TEST_F(ContactTest, ContactBrokenWithinTheGraceCountsOnce) {
    struct Case {
        int grace;
        int stepsApart;
        int collisions;
    };
    // With a grace of 5, breaks of 2 and 5 steps merge the three touches into one, while 6 steps
    // separate them. With a grace of 0 a single step apart is enough.
    for (const Case& c : {Case{5, 2, 1}, Case{5, 5, 1}, Case{5, 6, 3}, Case{0, 1, 3}}) {
        SCOPED_TRACE(testing::Message() << "grace " << c.grace << ", apart " << c.stepsApart);
        // Gives each case a fresh world by hand, since the test framework does this just once per
        // test. The grace is set afterwards because it belongs to the new world.
        TearDown();
        SetUp();
        PhysicsWorld::Get().SetContactGraceSteps(c.grace);
        Box("Wall", Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 2.0f, 40.0f));
        Rigidbody* crate = Body("Crate", Vector3(2.0f, 0.0f, -10.0f));
        crate->useGravity = false;
        auto* probe = crate->gameObject()->AddComponent<ContactProbe>();
        // Three touches along the wall, each held for three steps, with breaks between them.
        float z = -10.0f;
        // Places the crate anew before each step, so the solver cannot push it off the chosen x.
        // At 0.99 its side lies 0.01 inside the wall face at 0.5; at 1.5 it stands 0.5 clear.
        auto hold = [&](float x, int steps) {
            for (int i = 0; i < steps; ++i) {
                z += 0.2f;
                crate->transform()->SetPosition(Vector3(x, 0.0f, z));
                crate->SetVelocity(Vector3(0.0f));
                runner.Step(1);
            }
        };
        for (int touch = 0; touch < 3; ++touch) {
            hold(0.99f, 3);
            hold(1.5f, c.stepsApart);
        }
        EXPECT_EQ(probe->collisions, c.collisions);
    }
    EXPECT_EQ(PhysicsWorld::DefaultContactGraceSteps, 5);
}

TEST_F(ContactTest, LayerTableStopsContactsAndTriggers) {
    GameObject* ground = Ground();
    ground->SetLayer(RoadLayer);
    GameObject* zone = Box("Zone", Vector3(0.0f, 2.0f, 0.0f), Vector3(4.0f, 1.0f, 4.0f), true);
    zone->SetLayer(RoadLayer);
    auto* zoneProbe = zone->AddComponent<ContactProbe>();
    Rigidbody* body = Body("Car", Vector3(0.0f, 4.0f, 0.0f));
    body->gameObject()->SetLayer(CarLayer);
    Physics::IgnoreLayerCollision(CarLayer, RoadLayer, true);
    // Asked with the layers swapped, because the table must be symmetric.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(RoadLayer, CarLayer));
    runner.StepSeconds(1.0f);
    EXPECT_EQ(zoneProbe->enters, 0);
    // Below the ground's top at 0, so the car fell through both the zone and the ground.
    EXPECT_LT(body->transform()->position().y, -0.5f);

    // Switched back on, the layers meet again.
    Physics::IgnoreLayerCollision(CarLayer, RoadLayer, false);
    body->transform()->SetPosition(Vector3(0.0f, 4.0f, 0.0f));
    // Clears the speed gained in the fall, which moving the body does not do by itself.
    body->SetVelocity(Vector3(0.0f));
    runner.StepSeconds(1.5f);
    EXPECT_EQ(zoneProbe->enters, 1);
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.05f);
}
