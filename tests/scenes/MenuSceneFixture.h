#pragma once

#include <string>
#include <string_view>

#include "GameTest.h"
#include "platform/input/KeyCode.h"

namespace br {
class Component;
class GameObject;
}  // namespace br

// The game's real scenes headless, with scripted keys and pointer routed to the interface,
// saved progress in memory and every process-wide value at its launch default.
class MenuSceneFixture : public GameTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    // Starts as the game does: the start-up scene, then the menu once its wait is over.
    void Launch();
    // Loads the menu scene directly, as the race's exits do.
    void OpenMenu();
    // Presses the active button of that name as a player would, then runs one frame; an input
    // field gets a tap.
    void Click(std::string_view name);
    // A key down in the next frame and up in the one after.
    void Tap(br::KeyCode key);
    // Teleports the player's bus into the finish and waits for the result page.
    void FinishRace();

    static std::string SceneName();
    static bool IsOpen(const br::Component* page);
    // The active object of that name; null when none.
    static br::GameObject* Active(std::string_view name);
};
