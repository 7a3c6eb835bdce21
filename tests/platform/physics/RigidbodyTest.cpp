/*
 * Drives bodies for a known number of steps and compares their speed and position with values
 * worked out by hand. The checks cover drag, gravity, kinematic bodies, a stopped clock, sleep,
 * compound bodies, and removing and adding the body component. Expected numbers rest on the
 * fixture's step of 0.02 s, so they change with it.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

using namespace br;

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, DragDividesVelocityByOnePlusDragTimesStepEveryStep) {
    for (const float drag : {0.0f, 0.5f, 5.0f, 15.0f}) {
        // Each drag gets a fresh engine, so the previous round's body is not left in the world.
        Engine::Get().Reset();
        Rigidbody* body = Body("Body", Vector3(0.0f, 10.0f, 0.0f));
        body->useGravity = false;
        body->drag = drag;
        body->SetVelocity(Vector3(10.0f, 0.0f, 0.0f));
        runner.Step(1);
        EXPECT_NEAR(body->velocity().x, 10.0f / (1.0f + drag * 0.02f), 1e-4f) << drag;
        // Nine more steps make ten, the exponent below. For drag 5 each step divides by 1.1: 10
        // becomes 9.09 after one and about 3.86 after ten.
        runner.Step(9);
        EXPECT_NEAR(body->velocity().x, 10.0f / std::pow(1.0f + drag * 0.02f, 10.0f), 1e-3f)
            << drag;
    }
}

TEST_F(RigidbodyTest, GravityPullsADynamicBodyAndMovesItsTransform) {
    Rigidbody* body = Body("Body", Vector3(0.0f, 10.0f, 0.0f));
    runner.StepSeconds(1.0f);
    EXPECT_NEAR(body->velocity().y, -9.81f, 0.05f);
    // Moving by the already updated velocity each step gives a fall of about 5.0 instead of 4.9
    // after 50 steps, which the tolerance of 0.2 allows for.
    EXPECT_NEAR(body->transform()->position().y, 10.0f - 0.5f * 9.81f, 0.2f);
}

TEST_F(RigidbodyTest, KinematicBodyStaysPutUnderGravityAndImpacts) {
    Rigidbody* frozen = Body("Frozen", Vector3(0.0f, 2.0f, 0.0f), Vector3(2.0f), 1.0f);
    frozen->isKinematic = true;
    // A velocity given to a kinematic body has no effect and reads back as zero below.
    frozen->SetVelocity(Vector3(5.0f, 0.0f, 0.0f));
    // The frozen box spans y 1 to 3, so a box of size 1 comes to rest on it at 3.5, even at fifty
    // times the mass.
    Rigidbody* falling = Body("Falling", Vector3(0.0f, 5.0f, 0.0f), Vector3(1.0f), 50.0f);
    runner.StepSeconds(2.0f);
    EXPECT_EQ(frozen->transform()->position(), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(frozen->velocity(), Vector3(0.0f));
    // The falling box lands on top of the frozen one.
    EXPECT_NEAR(falling->transform()->position().y, 3.5f, 0.1f);

    // A kinematic body moves only with its transform, and the world follows that move.
    frozen->transform()->SetPosition(Vector3(10.0f, 2.0f, 0.0f));
    runner.Step(1);
    EXPECT_EQ(frozen->transform()->position(), Vector3(10.0f, 2.0f, 0.0f));
    EXPECT_TRUE(Physics::Raycast(Vector3(10.0f, 10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 20.0f));
}

TEST_F(RigidbodyTest, TimeScaleZeroFreezesBodies) {
    Rigidbody* body = Body("Body", Vector3(0.0f, 10.0f, 0.0f));
    body->SetVelocity(Vector3(3.0f, 0.0f, 0.0f));
    Time::SetTimeScale(0.0f);
    runner.StepSeconds(1.0f);
    EXPECT_EQ(body->transform()->position(), Vector3(0.0f, 10.0f, 0.0f));
    EXPECT_EQ(body->velocity(), Vector3(3.0f, 0.0f, 0.0f));
    Time::SetTimeScale(1.0f);
    runner.StepSeconds(0.2f);
    EXPECT_LT(body->transform()->position().y, 10.0f);
    // 0.2 s at the kept speed of 3 covers 0.6, so the velocity survived the pause.
    EXPECT_GT(body->transform()->position().x, 0.5f);
}

TEST_F(RigidbodyTest, SleepHoldsTheBodyUntilAForceWakesIt) {
    Ground();
    Rigidbody* body = Body("Body", Vector3(0.0f, 5.0f, 0.0f));
    // Ten steps leave the body in mid-air and falling, so a held position afterwards comes from
    // Sleep and not from lying on the ground.
    runner.Step(10);
    const Vector3 held = body->transform()->position();
    body->Sleep();
    runner.Step(10);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(body->transform()->position(), held);
    body->AddForce(Vector3(0.0f, 1.0f, 0.0f), ForceMode::VelocityChange);
    runner.Step(5);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_NE(body->transform()->position(), held);
}

TEST_F(RigidbodyTest, BodyRemovedAndAddedAgainAtRunTime) {
    Ground();
    Rigidbody* body = Body("Car", Vector3(0.0f, 5.0f, 0.0f));
    // Fetched first, because body must not be used once its destruction has taken effect.
    GameObject* car = body->gameObject();
    runner.Step(5);
    Destroy(body);
    // The body goes at the end of this frame, after its last step.
    runner.Step(1);
    const float y = car->transform()->position().y;
    EXPECT_LT(y, 5.0f);
    runner.Step(20);
    // Without a body its collider is static and stays where it was.
    EXPECT_EQ(car->GetComponent<Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(car->transform()->position().y, y);
    EXPECT_TRUE(Physics::Raycast(Vector3(0.0f, 10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 20.0f));

    car->transform()->SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    Rigidbody* again = car->AddComponent<Rigidbody>();
    runner.StepSeconds(3.0f);
    EXPECT_EQ(car->GetComponent<Rigidbody>(), again);
    EXPECT_NEAR(car->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, ChildCollidersFormOneBodyAroundTheirCentreOfMass) {
    GameObject* root = GameObject::Create("Bus");
    root->transform()->SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    Box("Front", Vector3(0.0f, 3.0f, 2.0f), Vector3(1.0f), false, root->transform());
    Box("Back", Vector3(0.0f, 3.0f, -2.0f), Vector3(1.0f), false, root->transform());
    auto* body = root->AddComponent<Rigidbody>();
    // Equal boxes at z = 2 and -2 balance at the root.
    EXPECT_NEAR(glm::length(body->centerOfMass()), 0.0f, 1e-5f);
    // Moves the mass centre 1 below the root. The transform must still follow the root: at rest
    // the root is at 0.5 while the mass centre is at -0.5.
    body->SetCenterOfMass(Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(body->centerOfMass(), Vector3(0.0f, -1.0f, 0.0f));
    Ground();
    runner.StepSeconds(2.0f);
    // Both boxes rest on the ground: the root settles 0.5 above it, level.
    EXPECT_NEAR(root->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::dot(root->transform()->up(), Vector3(0.0f, 1.0f, 0.0f)), 1.0f, 1e-3f);
    EXPECT_EQ(root->transform()->Find("Front")->GetComponent<BoxCollider>()->attachedRigidbody(),
              body);
}
