#pragma once

#include <string>
#include <vector>

#include "GameTest.h"
#include "platform/core/GameObject.h"

namespace br {
class CheckTrigger;
class Image;
class IngamQuitPage;
class IngameManager;
class LevelCompletePage;
class LevelFailPage;
class LoadingPage;
class PausePage;
class ResumePage;
class RouteMap;
class Text;
class UIManager;
}  // namespace br

// One page report to the ad manager: page type, level, score.
struct PageReport {
    int page = 0;
    int level = 0;
    int score = 0;
    bool operator==(const PageReport&) const = default;
};

// A small headless race scene built by hand: a flat track with the start markers and a finish
// zone, a box bus tagged "Player", the level controller with its HUD, and every page. The
// mode, level and bus come from the cross-scene statics set before BuildRace().
class RaceFixture : public GameTest {
protected:
    void SetUp() override;

    // Builds the scene and runs its creation step; Start runs with the first frame.
    void BuildRace();
    void Step(int frames = 1) { runner.Step(frames); }
    void StepSeconds(float seconds) { runner.StepSeconds(seconds); }
    // Name of the scene that is active now.
    std::string ActiveScene() const;
    br::GameObject* Bus() const;
    br::GameObject* Opponent() const;
    // Moves an object to a point, e.g. into the finish zone.
    static void Teleport(br::GameObject* object, const br::Vector3& position);

    std::vector<PageReport> reports;
    int winJingles = 0;
    int failJingles = 0;
    // Number of loads per scene name, counted by the stand-in scenes.
    static inline int menuLoads = 0;
    static inline int raceLoads = 0;

    br::Vector3 finishPosition{0.0f, 1.0f, 100.0f};

    br::IngameManager* level = nullptr;
    br::UIManager* ui = nullptr;
    br::LevelCompletePage* complete = nullptr;
    br::LevelFailPage* fail = nullptr;
    br::PausePage* pause = nullptr;
    br::ResumePage* resume = nullptr;
    br::IngamQuitPage* quit = nullptr;
    br::LoadingPage* loading = nullptr;
    br::RouteMap* routeMap = nullptr;
    br::Text* timerText = nullptr;
    br::Text* resumeTitle = nullptr;
    br::Text* scoreText = nullptr;
    br::Text* rewardText = nullptr;
    br::Text* coinsText = nullptr;
    br::Text* failReasonText = nullptr;
    br::Text* titleText = nullptr;
    br::Image* damageBar = nullptr;
    br::Image* steerIcon = nullptr;
    br::GameObject* finish = nullptr;
    br::GameObject* help = nullptr;
    br::GameObject* countDown = nullptr;
    br::GameObject* controls = nullptr;
    br::GameObject* barStart = nullptr;
    br::GameObject* barFinish = nullptr;
    br::GameObject* playerMarker = nullptr;
    br::GameObject* aiMarker = nullptr;
};
