#pragma once

#include "promo/PressHandler.h"

namespace br {

// A press handler that pays the coins set in the scene.
class RewardPressHandler : public PressHandler {
public:
    int RewardCoins = 0;

    void Reflect(FieldVisitor& visitor) override;
};

}  // namespace br
