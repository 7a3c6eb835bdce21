#pragma once

#include <functional>

namespace br {

// Calls from the race into layers that live outside it: the ad placement manager and the sound
// player. Those layers fill the slots when they exist; an empty slot
// means the layer is missing and the call is skipped, exactly as when the manager's static
// instance is unset.
class RaceHooks {
public:
    // Page codes the race reports to the ad placement manager.
    enum PageType { InGame = 3, LC = 4, LF = 5 };

    // AdManager.instance.RunActions(page, level, score).
    static inline std::function<void(int page, int level, int score)> RunActions;
    // SoundManager.staticscript_soundMgr.LevelWin() / LevelFail().
    static inline std::function<void()> LevelWin;
    static inline std::function<void()> LevelFail;
    // AdManager.instance.ShowRewardVideoWithCallback(callback): the callback hears true when
    // the video earned its reward, false when it did not, and nothing when none could show.
    static inline std::function<void(std::function<void(bool rewarded)>)> ShowRewardVideo;

    static void ReportPage(int page, int level, int score) {
        if (RunActions) RunActions(page, level, score);
    }
    // Empties every slot; registered as a reset, so Engine::Reset does it.
    static void Clear() {
        RunActions = nullptr;
        LevelWin = nullptr;
        LevelFail = nullptr;
        ShowRewardVideo = nullptr;
    }

    RaceHooks() = delete;
};

}  // namespace br
