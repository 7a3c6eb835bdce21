/*
 * Pins down the camera's axes by projecting known points into the viewport, where x and y run from
 * 0 to 1 with the middle at 0.5 and z is the distance in front of the camera.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using br::Vector3;

using CameraTest = RenderFixture;

TEST_F(CameraTest, PlusXIsOnTheRightAndPlusYAtTheTopLookingAlongPlusZ) {
    br::Camera* camera = MakeCamera(Vector3(0.0f));
    const float aspect = 16.0f / 9.0f;
    const Vector3 centre = camera->WorldToViewportPoint(Vector3(0.0f, 0.0f, 10.0f), aspect);
    const Vector3 right = camera->WorldToViewportPoint(Vector3(3.0f, 0.0f, 10.0f), aspect);
    const Vector3 up = camera->WorldToViewportPoint(Vector3(0.0f, 3.0f, 10.0f), aspect);
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    EXPECT_GT(right.x, 0.5f);
    EXPECT_GT(up.y, 0.5f);
    // A point behind the camera gets a negative depth, which is how callers can tell it from one
    // in front.
    EXPECT_LT(camera->WorldToViewportPoint(Vector3(0.0f, 0.0f, -5.0f), aspect).z, 0.0f);
}

TEST_F(CameraTest, HeadingNinetyLooksAlongPlusXWithPlusZOnTheLeft) {
    br::Camera* camera = MakeCamera(Vector3(0.0f), 90.0f);
    const Vector3 ahead = camera->WorldToViewportPoint(Vector3(10.0f, 0.0f, 0.0f), 1.0f);
    // Turned to face +X, the camera has +Z on its left, so the point lands below 0.5.
    const Vector3 left = camera->WorldToViewportPoint(Vector3(10.0f, 0.0f, 3.0f), 1.0f);
    EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
    EXPECT_GT(ahead.z, 0.0f);
    EXPECT_LT(left.x, 0.5f);
}

TEST_F(CameraTest, FieldOfViewIsVertical) {
    br::Camera* camera = MakeCamera(Vector3(0.0f));
    camera->fieldOfView = 90.0f;
    // At 45 degrees up, a point sits on the top edge whatever the aspect.
    for (float aspect : {1.0f, 2.0f}) {
        EXPECT_NEAR(camera->WorldToViewportPoint(Vector3(0.0f, 10.0f, 10.0f), aspect).y, 1.0f,
                    1e-4f);
    }
    // At distance 10 the half height is 10 × tan 45° = 10, and aspect 2 doubles it to a half width
    // of 20.
    EXPECT_NEAR(camera->WorldToViewportPoint(Vector3(20.0f, 0.0f, 10.0f), 2.0f).x, 1.0f, 1e-4f);
}
