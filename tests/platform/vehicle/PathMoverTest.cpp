/*
 * Checks that PathMover carries an object along a line of points at constant speed. Points come
 * either from the children of a container or from SetPoints, and the object stays put until
 * StartMove is called. The tests then step the runner and compare the position with speed times
 * time.
 */
#include "VehicleFixture.h"
#include "platform/core/Time.h"
#include "platform/vehicle/PathMover.h"

using namespace br;

class PathMoverTest : public VehicleFixture {};

TEST_F(PathMoverTest, MovesAlongItsPathFacingForwardAndStopsAtTheEnd) {
    GameObject* path = GameObject::Create("Path");
    const Vector3 points[] = {{0, 0, 0}, {0, 0, 20}, {20, 0, 20}};
    for (const Vector3& p : points) {
        GameObject::Create("P", path->transform())->transform()->SetPosition(p);
    }
    GameObject* car = GameObject::Create("ScriptedCar");
    car->transform()->SetPosition(Vector3(50.0f, 0.0f, 50.0f));
    auto* mover = car->AddComponent<PathMover>();
    mover->pathContainer = path;
    mover->speed = 10.0f;
    runner.StepSeconds(1.0f);
    EXPECT_FALSE(mover->isMoving());
    EXPECT_EQ(car->transform()->position(), Vector3(50.0f, 0.0f, 50.0f));

    ASSERT_NE(mover->Operations().Find("StartMove"), nullptr);
    mover->StartMove();
    // The path is 40 m long and taken at 10 m/s: z is 10 after 1 s, the corner comes at 2 s, x is
    // 10 after 3 s and the end is reached after 4 s.
    runner.StepSeconds(1.0f);
    EXPECT_NEAR(car->transform()->position().z, 10.0f, 0.3f);
    EXPECT_NEAR(car->transform()->eulerAngles().y, 0.0f, 0.5f);
    runner.StepSeconds(2.0f);
    EXPECT_NEAR(car->transform()->position().x, 10.0f, 0.3f);
    EXPECT_NEAR(car->transform()->eulerAngles().y, 90.0f, 0.5f);
    runner.StepSeconds(2.0f);
    EXPECT_TRUE(mover->reachedEnd());
    EXPECT_FALSE(mover->isMoving());
    EXPECT_EQ(car->transform()->position(), Vector3(20.0f, 0.0f, 20.0f));
}

TEST_F(PathMoverTest, StandsStillWhileTimeIsFrozen) {
    auto* mover = GameObject::Create("Car")->AddComponent<PathMover>();
    mover->SetPoints({{0, 0, 0}, {0, 0, 100}});
    mover->StartMove();
    Time::SetTimeScale(0.0f);
    runner.StepSeconds(1.0f);
    EXPECT_EQ(mover->transform()->position(), Vector3(0.0f));
    // The scale is global, so it is put back here. The frozen second must add no distance: the
    // mover is then at 10 m, not 20.
    Time::SetTimeScale(1.0f);
    runner.StepSeconds(1.0f);
    EXPECT_NEAR(mover->transform()->position().z, 10.0f, 0.3f);
}
