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
    // Shown while the next scene loads.
    Ref<GameObject> Loading;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Awake() override;
    void Start() override;

    void Open();
    void Close();
    void Next();
    void Retry();
    void Home();
    // Bound to the page's video and share buttons; they do nothing yet.
    void WatchVideo() {}
    void ShareNow() {}

private:
    void PaySinglePlayer();
};

}  // namespace br
