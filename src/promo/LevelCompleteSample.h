#pragma once

#include "platform/core/Component.h"

namespace br {

class Text;

// The ad test flow's level-complete page, hidden until the gameplay sample opens it: shows
// the reward, reports the page and can double the reward by a rewarded video.
class LevelCompleteSample final : public Component {
    BR_COMPONENT(LevelCompleteSample)

public:
    static inline Ref<LevelCompleteSample> instance;
    static inline const Vector3 PopUpRest{0.0f, 0.0f, 0.0f};

    // The panel that drops in.
    Ref<GameObject> PopUp;
    // "Reward:" and the reward.
    Ref<Text> CoinsTxt;
    int LvlCompleteCoins = 1000;
    Ref<GameObject> DoubleRewardBtn;
    // Reported with the page.
    int score = 1000;

    LevelCompleteSample() { SetUpdatable(false); }

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void Awake() override;

    void Open();
    // The next level: the gameplay sample again, one level on.
    void NextBtnClick();
    void RetryBtnClick();
    // Back to the test flow's menu.
    void Close();
    void WatchVideoDoubleReward();

private:
    void RefreshReward();
};

}  // namespace br
