#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "GameTest.h"
#include "platform/input/KeyCode.h"

namespace br {
class AdManager;
class CoinsAddedPopUp;
class Component;
class GameObject;
}  // namespace br

// The game's real scenes headless with the ad layer as the start-up scene leaves it (the
// manager, the adapters, the bridge, the reward pop-ups and the promotion pages), the network
// reported reachable, saved progress in memory, a returning player (the welcome gift taken),
// and the toasts, links and log captured. Links are only recorded, never started.
class PromoFixture : public GameTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Builds the ad layer and lets it start.
    void StartAdLayer();
    // The ad layer, then the menu scene loaded as the race's exits load it.
    void OpenMenu();
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // A key down in the next frame and up in the one after.
    void Tap(br::KeyCode key);
    // Presses the active button of that name as a player would, then runs one frame.
    void Click(std::string_view name);

    // The active object of that name; null when none.
    static br::GameObject* Active(std::string_view name);
    static bool IsOpen(const br::Component* page);
    static int Coins();
    // The coins pop-up's amount and thank-you line while it shows; empty while it does not.
    static std::string CoinsAnnounced();
    int LogCount(std::string_view fragment) const;

    br::AdManager* ads = nullptr;
    std::vector<std::string> toasts;
    std::vector<std::string> links;
    std::vector<std::string> log;
};
