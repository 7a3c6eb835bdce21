/*
 * Follows a scripted bus with the real chase camera and judges the view from the two transforms
 * alone, with no physics or rendering involved. A small component moves the bus each frame by
 * speed and turn rate; the tests set those values, let time run and then measure the distance and
 * the angle between camera and bus. Crash effects are triggered directly, both on the camera and
 * through the feedback component, which flashes an image and passes the shake on to the camera.
 * Expected values come from the components' own settings, so changing the camera's distance or the
 * fade time does not by itself break a test.
 */
#include "race/ChaseCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "GameTest.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "race/CrashFeedback.h"

using namespace br;

namespace {

// Drives its object along a circle (turning right) or a straight line at a set speed.
class Drive final : public Component {
    BR_COMPONENT(Drive)

public:
    float speed = 0.0f;     // m/s
    float turnRate = 0.0f;  // degrees per second, to the right
    float heading = 0.0f;

    void Update() override {
        const float dt = Time::deltaTime();
        // The turn is applied before the move, so each frame already travels along the new
        // heading.
        heading += turnRate * dt;
        transform()->SetEulerAngles(Vector3(0.0f, heading, 0.0f));
        transform()->SetPosition(transform()->position() + transform()->forward() * speed * dt);
    }
};

class ChaseCameraTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        bus = GameObject::Create("Bus");
        drive = bus->AddComponent<Drive>();
        camera = GameObject::Create("Camera")->AddComponent<ChaseCamera>();
        camera->target = bus;
        runner.Step(1);
    }

    float Distance() const {
        // Measured between the two origins, height included, which is why the tests compare it
        // with the hypotenuse of the camera's distance and height.
        return glm::distance(camera->transform()->position(), bus->transform()->position());
    }
    // How far the camera looks to the right of the bus, in degrees seen from the camera.
    float LookRightOfBus() const {
        const Transform* self = camera->transform();
        Vector3 toBus = bus->transform()->position() - self->position();
        Vector3 look = self->forward();
        // Flattened to the ground plane, so the camera's downward tilt does not count as an angle.
        toBus.y = look.y = 0.0f;
        // The sine of the angle from the bus to the view direction, positive to the right. With
        // the bus straight ahead at (0, 0, 1) and a look of (0.17, 0, 0.98) it gives 0.17, about
        // 10 degrees.
        const float cross = glm::normalize(toBus).z * glm::normalize(look).x -
                            glm::normalize(toBus).x * glm::normalize(look).z;
        // Rounding can push the sine slightly past 1, where asin would return a value that is not
        // a number.
        return glm::degrees(std::asin(std::clamp(cross, -1.0f, 1.0f)));
    }

    GameObject* bus = nullptr;
    Drive* drive = nullptr;
    ChaseCamera* camera = nullptr;
};

}  // namespace

TEST_F(ChaseCameraTest, HoldsItsDistanceAtEverySpeed) {
    // The bus keeps its size on screen: as far from the camera at 160 km/h as standing still.
    const float resting = std::hypot(camera->distance, camera->height);
    EXPECT_NEAR(Distance(), resting, 0.01f);
    for (const float kmh : {30.0f, 100.0f, 160.0f}) {
        SCOPED_TRACE(kmh);
        drive->speed = kmh / 3.6f;
        runner.StepSeconds(3.0f);
        EXPECT_NEAR(Distance(), resting, resting * 0.02f);
        const Vector3 offset = camera->transform()->position() - bus->transform()->position();
        // The right distance could also be held from the side. This asks that at least 98 % of the
        // set distance lie behind the bus along its heading.
        EXPECT_LT(glm::dot(offset, bus->transform()->forward()), -camera->distance * 0.98f)
            << "straight behind";
    }
}

TEST_F(ChaseCameraTest, LooksIntoABend) {
    drive->speed = 20.0f;
    runner.StepSeconds(1.0f);
    EXPECT_NEAR(LookRightOfBus(), 0.0f, 0.5f) << "straight on: the bus in the middle";
    // At 20 m/s this bends the path into a circle of about 46 m radius.
    drive->turnRate = 25.0f;  // a right-hand bend
    runner.StepSeconds(1.5f);
    const float right = LookRightOfBus();
    EXPECT_GT(right, 2.0f) << "the view turns ahead into the bend";
    EXPECT_LT(right, 20.0f) << "and keeps the bus in sight";
    // The tolerance is wider than on the straight, since the camera is following a turning bus.
    EXPECT_NEAR(Distance(), std::hypot(camera->distance, camera->height), 0.5f);
    drive->turnRate = -25.0f;
    // Twice as long as the first bend, because the view has to come back through the middle before
    // it can lead to the left.
    runner.StepSeconds(3.0f);
    EXPECT_LT(LookRightOfBus(), -2.0f) << "and the other way in a left-hand bend";
}

TEST_F(ChaseCameraTest, ACrashShakesTheViewForAMomentAsHardAsTheCrash) {
    drive->speed = 10.0f;
    runner.StepSeconds(0.5f);
    camera->Shake(0.3f);
    // Read with no step in between: the new strength holds as soon as Shake returns, before time
    // can wear it down.
    const float soft = camera->shake();
    camera->Shake(1.0f);
    const float hard = camera->shake();
    camera->Shake(0.2f);
    EXPECT_GT(hard, soft);
    EXPECT_FLOAT_EQ(camera->shake(), hard) << "a weaker shake does not cut a stronger one short";
    runner.Step(3);
    // Any shift in or out will do; the size and direction of the shake are left open.
    EXPECT_GT(std::fabs(Distance() - std::hypot(camera->distance, camera->height)), 0.0f);
    runner.StepSeconds(camera->shakeSeconds + 0.1f);
    EXPECT_EQ(camera->shake(), 0.0f);
    EXPECT_NEAR(Distance(), std::hypot(camera->distance, camera->height), 0.01f)
        << "and settles back exactly";
}

TEST_F(ChaseCameraTest, CrashFeedbackFlashesTheEdgesAndFades) {
    Image* flash = nullptr;
    CrashFeedback* feedback = nullptr;
    {
        // The image and the camera are assigned while the objects are still being built, so the
        // feedback component has both before its first step.
        BuildScope build;
        GameObject* flashObject = GameObject::Create("CrashFlash");
        flash = flashObject->AddComponent<Image>();
        feedback = flashObject->AddComponent<CrashFeedback>();
        feedback->Flash = flash;
        feedback->Camera = camera;
    }
    EXPECT_EQ(CrashFeedback::Obj.Get(), feedback);
    runner.Step(1);
    EXPECT_FALSE(flash->enabled()) << "clear until a crash";

    // The two crashes come without a step between them, so the rise in opacity is due to strength
    // and not to time. Full strength gives exactly maxOpacity.
    feedback->Crash(0.2f);
    const float soft = flash->color.a;
    feedback->Crash(1.0f);
    EXPECT_TRUE(flash->enabled());
    EXPECT_FLOAT_EQ(flash->color.a, feedback->maxOpacity);
    EXPECT_GT(flash->color.a, soft);
    EXPECT_GT(camera->shake(), 0.0f) << "the camera shakes with it";
    runner.StepSeconds(feedback->fadeSeconds * 0.5f);
    EXPECT_GT(flash->color.a, 0.0f);
    EXPECT_LT(flash->color.a, feedback->maxOpacity);
    // Half the fade time and then 0.6 of it make 1.1 in all: the first look falls in the middle of
    // the fade, the second just after its end.
    runner.StepSeconds(feedback->fadeSeconds * 0.6f);
    EXPECT_EQ(flash->color.a, 0.0f);
    // The image must be switched off as well, not just left fully transparent.
    EXPECT_FALSE(flash->enabled());
}
