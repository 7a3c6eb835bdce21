#pragma once

#include "platform/core/Component.h"

namespace br {

class AiCarController;

// Varies the top speed of a vehicle driven by the vehicle package's AI driver: the race
// opponent alternates around the player's top speed, other cars draw a new one now and then.
// The vehicle must carry an AiCarController.
class SpeedController final : public Component {
    BR_COMPONENT(SpeedController)

public:
    // This vehicle is the race-mode opponent.
    bool IsMultiplayerAi = false;
    // The vehicle's top speed as it was when this component started.
    float Speed = 0.0f;
    // Which half of the opponent's alternation is in force.
    bool isChangeSpeed = false;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Start() override;

    // Opponent: Speed + 20 and Speed - 10 in turn, every 3 s.
    void ChangeAISpeed();
    // Other cars: a random whole top speed from 50 to 149.
    void ChangeSpeed();

private:
    AiCarController* Driver() const;
};

}  // namespace br
