/*
 * Checks, for both values of the single player flag, that the object switches itself off in
 * multiplayer and stays on otherwise.
 */
#include "menu/HideObject.h"

#include "MenuFixture.h"
#include "menu/Menu.h"
#include "platform/core/GameObject.h"

using namespace br;

namespace {

class HideObjectTest : public MenuFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(HideObjectTest, HidesOnlyInMultiplayer) {
    const bool singlePlayer = GetParam();
    Menu::isSinglePlayer = singlePlayer;
    GameObject* object = GameObject::Create("Help");
    object->AddComponent<HideObject>();
    // Hiding waits for the first frame, so the object is still active here in both modes.
    EXPECT_TRUE(object->activeSelf());
    runner.Step(1);
    EXPECT_EQ(object->activeSelf(), singlePlayer);
}

INSTANTIATE_TEST_SUITE_P(Modes, HideObjectTest, ::testing::Bool());

}  // namespace
