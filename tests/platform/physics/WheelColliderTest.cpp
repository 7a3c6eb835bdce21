/*
 * Checks wheel physics by building a four-wheeled cart, letting it settle on the ground for a
 * second or two of simulated time and then changing one input at a time: torque, brakes, steering
 * or the wheels themselves. Cart builds the scene and hands back the body, while the wheels come
 * out through the caller's array. The settling steps matter, because contact, ride height and load
 * are results of the simulation and not of the setup.
 */
#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WheelCollider.h"

using namespace br;

class WheelColliderTest : public PhysicsFixture {
protected:
    // A 1000 kg cart with four wheels, its body 1 m above the ground.
    Rigidbody* Cart(WheelCollider* wheels[4]) {
        Ground();
        GameObject* cart = GameObject::Create("Cart");
        cart->transform()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
        Box("Chassis", Vector3(0.0f, 1.2f, 0.0f), Vector3(2.0f, 0.4f, 4.0f), false,
            cart->transform());
        // The order is part of the helper's contract: 0 and 1 are the front pair (z 1.5), 2 and 3
        // the rear pair. The layout is symmetric around the cart, so each wheel carries a quarter
        // of the weight.
        const Vector3 corners[4] = {
            {-1.0f, 1.0f, 1.5f}, {1.0f, 1.0f, 1.5f}, {-1.0f, 1.0f, -1.5f}, {1.0f, 1.0f, -1.5f}};
        for (int i = 0; i < 4; ++i) {
            GameObject* w = GameObject::Create("Wheel" + std::to_string(i), cart->transform());
            w->transform()->SetPosition(corners[i]);
            wheels[i] = w->AddComponent<WheelCollider>();
            wheels[i]->radius = 0.4f;
            wheels[i]->suspensionDistance = 0.3f;
            wheels[i]->suspensionSpring = 40000.0f;
            wheels[i]->suspensionDamper = 4000.0f;
        }
        auto* body = cart->AddComponent<Rigidbody>();
        body->mass = 1000.0f;
        body->SetCenterOfMass(Vector3(0.0f, 0.0f, 0.0f));
        return body;
    }
};

TEST_F(WheelColliderTest, WheelsHoldTheBodyUpAndDriveIt) {
    WheelCollider* wheels[4];
    Rigidbody* body = Cart(wheels);
    runner.StepSeconds(2.0f);
    for (WheelCollider* w : wheels) EXPECT_TRUE(w->isGrounded());
    // Sag: 1000 kg on four 40 kN/m springs is about 6 cm of travel.
    const float y = body->transform()->position().y;
    // Fully extended, a wheel reaches 0.3 + 0.4 = 0.7 m below its mount. Less the sag of 2452.5 N
    // / 40000 N/m = 0.06 m, the body should settle near 0.64 m.
    EXPECT_GT(y, 0.55f);
    EXPECT_LT(y, 0.75f);
    WheelHit hit;
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
    EXPECT_NEAR(hit.force, 1000.0f * 9.81f / 4.0f, 300.0f);

    for (WheelCollider* w : wheels) w->motorTorque = 400.0f;
    runner.StepSeconds(2.0f);
    // Four wheels at 400 Nm and radius 0.4 push with 4000 N, or 4 m/s² on 1000 kg. That gives at
    // most about 8 m/s after 2 s, so 3 leaves room for losses.
    EXPECT_GT(body->velocity().z, 3.0f);
    EXPECT_GT(wheels[2]->rpm(), 50.0f);
    Vector3 position;
    Quaternion rotation;
    wheels[0]->GetWorldPose(position, rotation);
    // With the ground at height 0, the centre of a rolling wheel sits one radius above it.
    EXPECT_NEAR(position.y, 0.4f, 0.05f);

    // Brakes bring it to a stop.
    for (WheelCollider* w : wheels) {
        w->motorTorque = 0.0f;
        w->brakeTorque = 3000.0f;
    }
    runner.StepSeconds(2.0f);
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.2f);
}

TEST_F(WheelColliderTest, SteeredWheelsTurnTheCartRight) {
    WheelCollider* wheels[4];
    Rigidbody* body = Cart(wheels);
    runner.StepSeconds(1.0f);
    for (WheelCollider* w : wheels) w->motorTorque = 300.0f;
    // Only the front pair steers; the rear wheels keep pushing straight ahead.
    wheels[0]->steerAngle = wheels[1]->steerAngle = 20.0f;
    runner.StepSeconds(3.0f);
    EXPECT_GT(body->transform()->position().x, 1.0f);
    const float heading = body->transform()->eulerAngles().y;
    EXPECT_GT(heading, 10.0f);
    // The upper bound rejects a left turn reported as a wrapped angle: 350 degrees would pass the
    // check above.
    EXPECT_LT(heading, 180.0f);
}

TEST_F(WheelColliderTest, DisabledWheelHasNoContact) {
    WheelCollider* wheels[4];
    Rigidbody* body = Cart(wheels);
    runner.StepSeconds(1.0f);
    // Contact has to exist first, or the checks after the switch-off would prove nothing.
    ASSERT_TRUE(wheels[0]->isGrounded());
    // Switched off the way the traffic driver does it: disabled and radius 0.
    for (WheelCollider* w : wheels) {
        w->SetEnabled(false);
        w->radius = 0.0f;
    }
    runner.StepSeconds(1.0f);
    for (WheelCollider* w : wheels) {
        EXPECT_FALSE(w->isGrounded());
        EXPECT_EQ(w->radius, 0.0f);
        WheelHit hit;
        EXPECT_FALSE(w->GetGroundHit(hit));
    }
    // The chassis now rests on the ground itself.
    EXPECT_NEAR(body->transform()->position().y, 0.0f, 0.05f);

    // Radius 0 alone is enough for no contact.
    wheels[0]->SetEnabled(true);
    // The radius is still 0 from the loop above, so enabling the wheel is the only change here.
    runner.Step(3);
    EXPECT_FALSE(wheels[0]->isGrounded());
}
