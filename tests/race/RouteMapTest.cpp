/*
 * Checks the progress bar by pinning the bus and the opponent at known points and comparing the
 * markers' x with the share of the distance covered. The bar needs both vehicles and two-player
 * mode, so the fixture switches that mode on before any scene is built.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "menu/Menu.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "race/IngameManager.h"
#include "race/RouteMap.h"

using namespace br;

namespace {

class RouteMapTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        Menu::isSinglePlayer = false;
    }
    // Holds a bus in place so the bar reads a known distance.
    static void Hold(GameObject* bus, Vector3 position) {
        // Kinematic bodies ignore gravity and drive forces, so the position set here still holds
        // when the bar reads it.
        bus->GetComponent<Rigidbody>()->isKinematic = true;
        bus->transform()->SetPosition(position);
    }
};

}  // namespace

TEST_F(RouteMapTest, SinglePlayerHidesTheBar) {
    Menu::isSinglePlayer = true;
    BuildRace();
    EXPECT_FALSE(routeMap->gameObject()->activeSelf());
    StepSeconds(1.0f);
    EXPECT_FALSE(routeMap->gameObject()->activeSelf());
}

TEST_F(RouteMapTest, MarkersMoveWithTheStraightLineFraction) {
    BuildRace();
    Step();
    Hold(Bus(), Vector3(0.0f, 1.6f, 0.0f));
    Hold(Opponent(), Vector3(10.0f, 1.6f, 0.0f));
    // The bar takes its total distances during this wait, so both vehicles must already be held at
    // their start points.
    StepSeconds(0.3f);
    ASSERT_GT(routeMap->Player_TotalDis, 0.0f);
    EXPECT_EQ(routeMap->Bar_Player_Car.Get(), playerMarker);
    EXPECT_EQ(routeMap->GameFinish.Get(), finish);
    // At the set-up both markers stand at the start end.
    EXPECT_NEAR(playerMarker->transform()->position().x, -100.0f, 0.01f);
    EXPECT_NEAR(aiMarker->transform()->position().x, -100.0f, 0.01f);
    EXPECT_EQ(playerMarker->transform()->position().y, 5.0f);

    const Vector3 finishAt = finish->transform()->position();
    const Vector3 start(0.0f, 1.6f, 0.0f);
    // Half the distance gives x = 0, midway along a bar that starts at -100.
    Hold(Bus(), finishAt + (start - finishAt) * 0.5f);
    // Driving away from the finish puts the marker before the start end.
    Hold(Opponent(), Vector3(10.0f, 1.6f, -20.0f));
    Step();
    EXPECT_NEAR(playerMarker->transform()->position().x, 0.0f, 0.01f);
    EXPECT_LT(aiMarker->transform()->position().x, -100.0f);
}

TEST_F(RouteMapTest, WithoutAnOpponentTheBarStaysIdle) {
    BuildRace();
    Step();
    // The opponent goes before the bar has taken its distances; the player marker then keeps x = 0
    // instead of moving to the start end at -100.
    Destroy(Opponent());
    StepSeconds(0.5f);
    EXPECT_EQ(routeMap->Aicar_1_TotalDis, 0.0f);
    EXPECT_EQ(playerMarker->transform()->position().x, 0.0f);
}
