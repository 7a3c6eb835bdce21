/*
 * Steps a race frame by frame until it ends or its frame budget is spent, then gathers the result
 * into JSON. Run turns seconds into frames and hands over to RunFrames, which tracks the bus's
 * health after each frame and asks UIManager whether the level is over. Two more frames follow the
 * loop, and the outcome is read only after them, so the closing coin balance includes whatever
 * they paid.
 */
#include "app/HeadlessPlay.h"

#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Time.h"
#include "race/IngameManager.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/UIManager.h"
#include "state/StoreManager.h"

namespace br {

HeadlessPlay::Outcome HeadlessPlay::Run(HeadlessRunner& runner, float maxSeconds,
                                        const Watch& afterFrame, const Watch& beforePayout) {
    // Real frames cap the run, since game time stands while a page freezes the race.
    return RunFrames(runner, static_cast<int>(maxSeconds / runner.frameDelta()), afterFrame,
                     beforePayout);
}

HeadlessPlay::Outcome HeadlessPlay::RunFrames(HeadlessRunner& runner, int maxFrames,
                                              const Watch& afterFrame, const Watch& beforePayout,
                                              const Watch& beforeFrame) {
    const int coinsBefore = StoreManager::GET_COINS();
    int collisions = 0;
    // Negative means no reading yet, so the first health value seen is not counted as a drop.
    // Readings of 100, 80, 80 and 50 then give two collisions.
    float lastHealth = -1.0f;

    // A missing UIManager counts as not over, so frames without one use up the budget too.
    const auto over = [] {
        const UIManager* pages = UIManager::Obj.Get();
        return pages && pages->LevelOver();
    };
    int frames = 0;
    while (frames < maxFrames && !over()) {
        if (beforeFrame) beforeFrame();
        runner.Step(1);
        ++frames;
        if (afterFrame) afterFrame();
        if (const IngameManager* level = IngameManager::Obj.Get()) {
            // Every drop in health is one collision that cost the bus.
            if (lastHealth >= 0.0f && level->DamageAmount < lastHealth) ++collisions;
            lastHealth = level->DamageAmount;
        }
    }
    if (beforePayout) beforePayout();
    // Let the result page pay out.
    runner.Step(2);

    const UIManager* pages = UIManager::Obj.Get();
    const bool complete = pages && pages->IsLevelComplete;
    // In race mode finishing is not enough: a completed level where the player is not first
    // reports "lost" and leaves `completed` false.
    const bool won = complete && (Menu::isSinglePlayer || LevelCompletePage::IsPlayerFirst);
    std::string result = "timeout";
    if (complete) result = won ? "completed" : "lost";
    if (pages && pages->IsLevelFail) result = "failed";

    Outcome outcome;
    outcome.completed = won;
    outcome.report = nlohmann::json{
        {"result", result},
        {"mode", Menu::isSinglePlayer ? "single" : "race"},
        {"level", LevelSelectionPage::CurrentLevel},
        {"time", Time::time()},
        {"coinsBefore", coinsBefore},
        {"coinsAfter", StoreManager::GET_COINS()},
        {"health", lastHealth < 0.0f ? 0.0f : lastHealth},
        {"collisions", collisions},
    };
    if (pages && pages->IsLevelFail && pages->_levelfial) {
        outcome.report["reason"] = FailReasonText(pages->_levelfial->reason);
    }
    return outcome;
}

}  // namespace br
