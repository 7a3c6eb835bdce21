#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"
#include "race/FailReason.h"

namespace br {

class Image;
class IngamQuitPage;
class LevelCompletePage;
class LevelFailPage;
class LoadingPage;
class PausePage;
class ResumePage;
class Text;

// The race's page controller: the level timer, the flags that say whether the level is over
// or halted, the in-game pages and the steering toggle.
//
// Builder: the pages are objects of their own (named after the fields below), the timer label
// "GameplayTimer" sits under a holder object that multiplayer hides, and the steering toggle
// button "Steer" has an Image whose sprite switches between SteerImg and ArrowIMg.
class UIManager final : public Component {
    BR_COMPONENT(UIManager)

public:
    // 2 = on-screen steering wheel, 0 = arrow buttons; kept for the run only.
    static inline int SteerIndex = 2;
    static inline Ref<UIManager> Obj;
    // Seconds left in the current level.
    static inline float GameTimer = 0.0f;

    Ref<LevelCompletePage> _levelComplete;
    Ref<LevelFailPage> _levelfial;
    Ref<PausePage> _pausepage;
    Ref<LoadingPage> _loadingpage;
    Ref<ResumePage> _resumepage;
    Ref<IngamQuitPage> _QuitPage;
    bool IsLevelFail = false;
    bool IsLevelComplete = false;
    // The level is halted by a page or an offer.
    bool isGamePaused = false;
    // Something tagged "AI" has entered the finish.
    bool isAiReached = false;
    int min = 0;
    int sec = 0;
    Ref<Text> GameplayTimer;
    // Time limit of each level in seconds, index = level - 1.
    std::vector<float> LevelTimer = {120.0f, 80.0f,  80.0f,  120.0f, 110.0f, 100.0f, 110.0f, 120.0f,
                                     130.0f, 180.0f, 180.0f, 180.0f, 180.0f, 180.0f, 180.0f};
    Ref<Image> Steer;
    // Icons shown on the toggle.
    Sprite SteerImg;
    Sprite ArrowIMg;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowLevelComplete();
    void ShowLevelFail();
    // The same, telling the fail page why.
    void ShowLevelFail(FailReason reason);
    void ShowPausePage();
    void ShowResumePage();
    void ShowQuitPage();
    void ShowLoadingPage();
    void ChangeSteer();

    // The level has ended, as complete or failed.
    bool LevelOver() const { return IsLevelFail || IsLevelComplete; }
    // The race stands: the level is over or a page or an offer holds it.
    bool Halted() const { return isGamePaused || LevelOver(); }
    // The window lost its focus: opens the pause page, as leaving a game on a phone does, but
    // only while the race really runs. An open offer runs on under its own count-down, and a
    // level that is over stays over.
    void PauseOnFocusLoss();

    // "mm:ss" for a number of whole seconds.
    static std::string FormatTimer(int minutes, int seconds);
};

}  // namespace br
