#pragma once

#include "promo/SampleCoinsPage.h"

namespace br {

// The ad test flow's level selection: reports itself when it starts; a level leads on to the
// garage sample.
class LevelSelectionSample final : public SampleCoinsPage {
    BR_COMPONENT(LevelSelectionSample)

public:
    static inline Ref<LevelSelectionSample> instance;

    const OperationTable& Operations() const override;
    void Awake() override;
    void Start() override;

    // Plays level `n` of the test flow.
    void LevelClick(int n);
    void BackClick();
};

}  // namespace br
