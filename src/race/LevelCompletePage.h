#pragma once

#include "platform/core/Component.h"
#include "state/MenuArrival.h"

namespace br {

class Text;

// The level-complete page: pays coins, adds to the total score and unlocks the next level; in a
// race it pays the doubled stake to the winner.
class LevelCompletePage final : public Component {
    BR_COMPONENT(LevelCompletePage)

public:
    static inline Ref<LevelCompletePage> Obj;
    // Multiplayer: which bus reached the finish first.
    static inline bool IsPlayerFirst = false;
    static inline bool IsAiFirst = false;
    // Set by "next" on the result pages, so the menu opens where the player left it. The
    // storage is the menu's arrival flag.
    static inline bool& IsFromLevelCom = MenuArrival::IsFromLevelCom;

    Ref<Text> LevelScore_Txt;
    Ref<Text> RaceReward_Txt;
    Ref<Text> CoinsEarn_Txt;
    // The page's title; a race names its winner there.
    Ref<Text> Title_Txt;
    // A single-player level's time against the best ("NEW BEST" when it beat it).
    Ref<Text> BestTime_Txt;
    // Shown while the next scene loads.
    Ref<GameObject> Loading;
    // Doubles the level's coins by a rewarded video; shown while that can be done.
    Ref<GameObject> WatchVideoBtn;
    // Offers the share prompt; shown while there is one to offer.
    Ref<GameObject> ShareBtn;
    // Half the distance between the video and share buttons when both show.
    static constexpr float OfferSpacing = 155.0f;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Awake() override;
    void Start() override;

    void Open();
    void Close();
    void Next();
    void Retry();
    void Home();
    // Offers to double the level's coins by a rewarded video: watched to its end, the coins
    // are paid once more and the page shows the doubled amount.
    void WatchVideo();
    // Opens the share prompt.
    void ShareNow();

    // A race's title by its winner.
    static constexpr const char* WonTitle = "YOU WIN";
    static constexpr const char* LostTitle = "YOU LOST";
    static constexpr const char* NewBestText = "NEW BEST";

private:
    void PaySinglePlayer();
    // Offers the run's time as the level's best and shows how it went.
    void ShowBestTime();
    // A race's result: the title by the winner, the rows the stake, the prize won and the
    // balance after it.
    void ShowRaceResult();
    void DoubleWatched(bool rewarded);
    void ShowWatchVideo(bool shown);
    void ArrangeOffers();

    // The coins this opening paid, and whether they have been doubled.
    int paidCoins_ = 0;
    bool doubled_ = false;
};

}  // namespace br
