/*
 * Drives a camera pivot with scripted fingers and checks how drags and pinches turn and zoom the
 * view. The fixture builds a pitched pivot with the main camera as its child, then runs one frame
 * so that the handler can read both. Tests place touches through script, step frames through
 * runner and compare angles or field of view. Touch changes and steps must alternate, because a
 * movement is measured from one frame to the next. After release a gesture runs on at a shrinking
 * speed.
 */
#include "menu/CameraMovementHandler.h"

#include <cmath>
#include <ostream>

#include "MenuFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

using namespace br;
using Mode = CameraMovementHandler::CAMERA_MODE;

namespace {

// Screen 1280 x 720: a drag may begin where 0 < x < 1280 and 120 < y < 600.
class CameraMovementHandlerTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Engine::Get().BeginBuild();
        pivot = GameObject::Create("CameraPivot");
        // The pitch of 30 and the field of view of 50 are set before the first frame, because the
        // handler takes its starting values from them.
        pivot->transform()->SetEulerAngles(Vector3(30.0f, 0.0f, 0.0f));
        GameObject* cameraObject = GameObject::Create("Main Camera", pivot->transform());
        cameraObject->SetTag(Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
        camera->fieldOfView = 50.0f;
        handler = pivot->AddComponent<CameraMovementHandler>();
        Engine::Get().EndBuild();
        runner.Step(1);
    }
    float Pitch() const { return pivot->transform()->eulerAngles().x; }
    float Yaw() const { return pivot->transform()->eulerAngles().y; }
    // Change of an angle in (-180, 180].
    static float Turn(float before, float after) {
        // Adding 540 before the fmod keeps the dividend positive for angles from 0 to 360, so a
        // turn across zero comes out short. From 350 to 10 it gives 200 - 180 = 20, not -340.
        float d = std::fmod(after - before + 540.0f, 360.0f) - 180.0f;
        // A half turn would come out as -180, which the range leaves out, so it is reported as
        // 180.
        return d == -180.0f ? 180.0f : d;
    }

    GameObject* pivot = nullptr;
    Camera* camera = nullptr;
    CameraMovementHandler* handler = nullptr;
};

TEST_F(CameraMovementHandlerTest, StartTakesCameraRotationAndWorksOutTheTouchArea) {
    EXPECT_FLOAT_EQ(handler->fieldOfView, 50.0f);
    EXPECT_NEAR(handler->eulerAngle.x, 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(handler->TouchLimit.min.x, 0.0f);
    EXPECT_FLOAT_EQ(handler->TouchLimit.min.y, 120.0f);
    EXPECT_FLOAT_EQ(handler->TouchLimit.size.x, 1280.0f);
    EXPECT_FLOAT_EQ(handler->TouchLimit.size.y, 480.0f);
    EXPECT_FLOAT_EQ(handler->RightLimit, 1280.0f);
    // The upper limit is the bottom edge plus the height, 120 + 480 = 600.
    EXPECT_FLOAT_EQ(handler->UpLimit, 600.0f);
    EXPECT_EQ(handler->CameraMode, Mode::FreeHand);
    // The response of 0.1 is the factor behind the numbers below: a finger movement of 20 pixels
    // becomes a speed of 2 degrees per frame.
    EXPECT_FLOAT_EQ(handler->response, 0.1f);
    EXPECT_FLOAT_EQ(handler->f_PosLerpSpeed, 2.0f);
}

struct AreaCase {
    Vector2 begin;
    bool turns;
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter, so a
// failing case shows its starting point.
void PrintTo(const AreaCase& c, std::ostream* out) {
    *out << c.begin.x << "_" << c.begin.y;
}

class TouchAreaTest : public CameraMovementHandlerTest,
                      public ::testing::WithParamInterface<AreaCase> {};

// The cases at y = 120, y = 600 and x = 0 lie exactly on an edge and must not turn the camera.
// Since the finger moves to mid-height in every case, what differs is where the touch began.
TEST_P(TouchAreaTest, OnlyATouchBegunStrictlyInsideTheAreaTurns) {
    const AreaCase c = GetParam();
    const float yaw = Yaw();
    script.BeginTouch(0, c.begin);
    runner.Step(1);
    // The finger then moves into the middle of the screen.
    script.MoveTouch(0, Vector2(c.begin.x + 20.0f, 360.0f));
    runner.Step(1);
    EXPECT_EQ(handler->isSingleTouchEnabled, c.turns);
    // The 20 pixel move in x turns an accepted drag by about 2 degrees, so a threshold of 1
    // separates it from a refused one.
    EXPECT_EQ(std::abs(Turn(yaw, Yaw())) > 1.0f, c.turns);
}

INSTANTIATE_TEST_SUITE_P(
    Places, TouchAreaTest,
    ::testing::Values(AreaCase{{640.0f, 360.0f}, true}, AreaCase{{640.0f, 121.0f}, true},
                      AreaCase{{640.0f, 120.0f}, false}, AreaCase{{640.0f, 60.0f}, false},
                      AreaCase{{640.0f, 600.0f}, false}, AreaCase{{640.0f, 700.0f}, false},
                      AreaCase{{0.0f, 360.0f}, false}));

TEST_F(CameraMovementHandlerTest, DragLeavingTheAreaStopsTurningTheCamera) {
    script.BeginTouch(0, {640.0f, 360.0f});
    runner.Step(1);
    // The touch began inside the area, but y = 700 is above the limit of 600, so a running drag is
    // checked against the area too.
    script.MoveTouch(0, {640.0f, 700.0f});
    runner.Step(1);
    EXPECT_FALSE(handler->isSingleTouchEnabled);
}

TEST_F(CameraMovementHandlerTest, YawRunsOnAtNinetyFivePercentPerFrameAfterRelease) {
    script.BeginTouch(0, {640.0f, 360.0f});
    runner.Step(1);
    script.MoveTouch(0, {660.0f, 360.0f});
    float yaw = Yaw();
    runner.Step(1);
    EXPECT_FLOAT_EQ(handler->xDiff, 20.0f);
    EXPECT_FLOAT_EQ(handler->xOffset, 2.0f);
    // The yaw turns by 20 pixels times 0.1, which is 2 degrees in this frame.
    EXPECT_NEAR(Turn(yaw, Yaw()), 2.0f, 1e-3f);

    // A resting finger keeps the last speed.
    yaw = Yaw();
    runner.Step(1);
    EXPECT_NEAR(Turn(yaw, Yaw()), 2.0f, 1e-3f);

    script.EndTouch(0);
    float expected = 2.0f;
    for (int frame = 0; frame < 5; ++frame) {
        // The speed shrinks before it is applied, so the first frame after release already turns
        // 1.9 degrees instead of 2, and the next one 1.805.
        expected *= 0.95f;
        yaw = Yaw();
        runner.Step(1);
        EXPECT_NEAR(Turn(yaw, Yaw()), expected, 1e-3f) << "frame " << frame;
    }
    // The drag had no vertical part, so the pitch must still be the one set by the fixture.
    EXPECT_NEAR(Pitch(), 30.0f, 1e-3f);
}

TEST_F(CameraMovementHandlerTest, PitchRunsOnAtNinetyPercentPerFrameAndDragUpLowersIt) {
    script.BeginTouch(0, {640.0f, 360.0f});
    runner.Step(1);
    script.MoveTouch(0, {640.0f, 380.0f});
    runner.Step(1);
    EXPECT_FLOAT_EQ(handler->yOffset, 2.0f);
    EXPECT_NEAR(Pitch(), 28.0f, 1e-3f);

    script.EndTouch(0);
    float pitch = 28.0f;
    float speed = 2.0f;
    for (int frame = 0; frame < 5; ++frame) {
        // Here too the speed drops first: the pitch goes from 28 to 26.2 and then, with a speed of
        // 1.62, to 24.58.
        speed *= 0.9f;
        pitch -= speed;
        runner.Step(1);
        EXPECT_NEAR(Pitch(), pitch, 1e-3f) << "frame " << frame;
    }
}

TEST_F(CameraMovementHandlerTest, PitchStaysBetweenTenAndEighty) {
    struct ClampCase {
        float toY;
        float limit;
    };
    // Dragging down raises the pitch, dragging up lowers it.
    for (const ClampCase c : {ClampCase{130.0f, 80.0f}, ClampCase{590.0f, 10.0f}}) {
        script.BeginTouch(0, {640.0f, 360.0f});
        runner.Step(1);
        script.MoveTouch(0, {640.0f, c.toY});
        for (int frame = 0; frame < 30; ++frame) {
            runner.Step(1);
            EXPECT_GE(Pitch(), 10.0f - 1e-3f);
            EXPECT_LE(Pitch(), 80.0f + 1e-3f);
        }
        EXPECT_NEAR(Pitch(), c.limit, 1e-3f);
        script.EndTouch(0);
        // The run-on after release still pushes towards the limit, so these frames check that the
        // clamp holds without a finger as well.
        runner.Step(30);
        EXPECT_NEAR(Pitch(), c.limit, 1e-3f);
    }
}

TEST_F(CameraMovementHandlerTest, PinchZoomsWithinTwentyFiveToSeventyFive) {
    struct PinchCase {
        float fromLeft, fromRight, toLeft, toRight;
        float limit;
    };
    // Spreading narrows the view; closing widens it.
    for (const PinchCase c : {PinchCase{400.0f, 880.0f, 100.0f, 1180.0f, 25.0f},
                              PinchCase{100.0f, 1180.0f, 600.0f, 680.0f, 75.0f}}) {
        // Above the drag area: only x counts for a pinch.
        script.BeginTouch(0, {c.fromLeft, 700.0f});
        script.BeginTouch(1, {c.fromRight, 700.0f});
        runner.Step(1);
        ASSERT_TRUE(handler->isMultiTouchEnabled);
        script.MoveTouch(0, {c.toLeft, 700.0f});
        script.MoveTouch(1, {c.toRight, 700.0f});
        runner.Step(1);
        EXPECT_NEAR(camera->fieldOfView, c.limit, 1e-3f);
        EXPECT_FLOAT_EQ(handler->fieldOfView, camera->fieldOfView);
        script.EndTouch(0);
        script.EndTouch(1);
        // Zoom also runs on after release, so the limits are checked on each of these frames and
        // not just at the end.
        for (int frame = 0; frame < 20; ++frame) {
            runner.Step(1);
            EXPECT_GE(camera->fieldOfView, 25.0f);
            EXPECT_LE(camera->fieldOfView, 75.0f);
        }
        EXPECT_NEAR(camera->fieldOfView, c.limit, 1e-3f);
    }
}

TEST_F(CameraMovementHandlerTest, ZoomSpeedScalesPinchAndDecaysByNinetyPercent) {
    script.BeginTouch(0, {400.0f, 360.0f});
    script.BeginTouch(1, {880.0f, 360.0f});
    runner.Step(1);
    script.MoveTouch(0, {390.0f, 360.0f});
    script.MoveTouch(1, {890.0f, 360.0f});
    runner.Step(1);
    // The gap grows from 480 to 500 pixels. Old minus new is -20, times 0.1 is -2, and the view
    // narrows from 50 to 48.
    EXPECT_NEAR(handler->diffInMag, -2.0f, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 48.0f, 1e-4f);

    // A finger outside the band (x = 0) makes it no pinch.
    script.MoveTouch(0, {0.0f, 360.0f});
    runner.Step(1);
    EXPECT_FALSE(handler->isMultiTouchEnabled);
    // With the pinch over, the last speed decays at once: -2 times 0.9 is -1.8, and 48 - 1.8 =
    // 46.2.
    EXPECT_NEAR(handler->diffInMag, -1.8f, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 46.2f, 1e-4f);
    // Nor does the finger left after a pinch turn the camera.
    script.EndTouch(1);
    runner.Step(1);
    const float yaw = Yaw();
    // This finger first touched down inside the drag area and now returns to it, so its place
    // alone would allow a turn. Having been part of a pinch is what rules it out.
    script.MoveTouch(0, {200.0f, 360.0f});
    runner.Step(2);
    EXPECT_FALSE(handler->isSingleTouchEnabled);
    EXPECT_NEAR(Turn(yaw, Yaw()), 0.0f, 1e-4f);
}

TEST_F(CameraMovementHandlerTest, StaticModeMovesNothing) {
    handler->CameraMode = Mode::Static;
    // The handler copied 50 in the first frame. Setting the camera to 60 makes a stray write of
    // that copy visible.
    camera->fieldOfView = 60.0f;
    const Quaternion rotation = pivot->transform()->rotation();

    script.BeginTouch(0, {640.0f, 360.0f});
    runner.Step(1);
    script.MoveTouch(0, {900.0f, 500.0f});
    runner.Step(3);
    script.EndTouch(0);
    runner.Step(1);
    script.BeginTouch(0, {400.0f, 360.0f});
    script.BeginTouch(1, {880.0f, 360.0f});
    runner.Step(1);
    script.MoveTouch(0, {100.0f, 360.0f});
    script.MoveTouch(1, {1180.0f, 360.0f});
    runner.Step(3);

    EXPECT_EQ(pivot->transform()->rotation(), rotation);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_FALSE(handler->isSingleTouchEnabled);
    EXPECT_FALSE(handler->isMultiTouchEnabled);
}

TEST_F(CameraMovementHandlerTest, CheckForLerpingPositionGlidesTowardsTheTarget) {
    handler->targetPos = Vector3(10.0f, 0.0f, 0.0f);
    handler->Operations().Find("CheckForLerpingPosition")->invoke(*handler, {});
    // One call covers speed times frame time of the remaining way: 10 * 2 / 60 is about 0.333.
    EXPECT_NEAR(pivot->transform()->localPosition().x, 10.0f * 2.0f / 60.0f, 1e-4f);
    // No frame runs between these calls, so each one uses the same frame time and closes a
    // thirtieth of the gap. After 600 calls the rest is far below the tolerance.
    for (int i = 0; i < 600; ++i) handler->CheckForLerpingPosition();
    EXPECT_NEAR(pivot->transform()->localPosition().x, 10.0f, 1e-3f);
}

}  // namespace
