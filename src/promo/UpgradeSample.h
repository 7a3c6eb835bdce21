#pragma once

#include "promo/SampleCoinsPage.h"

namespace br {

// The ad test flow's garage: reports itself when it starts; a bus leads on to the gameplay
// sample.
class UpgradeSample final : public SampleCoinsPage {
    BR_COMPONENT(UpgradeSample)

public:
    static inline Ref<UpgradeSample> instance;

    const OperationTable& Operations() const override;
    void Awake() override;
    void Start() override;

    void CarClick();
    void BackClick();
};

}  // namespace br
