/*
 * Changes the maxSpeed of the AiCarController on the same object on a timer. Start stores the
 * original top speed and schedules one of two methods: ChangeAISpeed for the race opponent,
 * ChangeSpeed for other cars. Without a driver nothing is scheduled.
 */
#include "race/SpeedController.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/vehicle/AiCarController.h"

namespace br {

void SpeedController::Reflect(FieldVisitor& visitor) {
    visitor.Visit("IsMultiplayerAi", IsMultiplayerAi);
    visitor.Visit("Speed", Speed);
    visitor.Visit("isChangeSpeed", isChangeSpeed);
}

const OperationTable& SpeedController::Operations() const {
    static const OperationTable table =
        OperationTable::Of<SpeedController>({{"ChangeAISpeed", &SpeedController::ChangeAISpeed},
                                             {"ChangeSpeed", &SpeedController::ChangeSpeed}});
    return table;
}

// Looked up anew on each call and null when absent, so callers have to check the result; the error
// is logged here.
AiCarController* SpeedController::Driver() const {
    AiCarController* driver = GetComponent<AiCarController>();
    if (!driver)
        Log::Errorf("-- SpeedController on {} has no AiCarController", gameObject()->Path());
    return driver;
}

void SpeedController::Start() {
    AiCarController* driver = Driver();
    if (!driver) return;
    Speed = driver->maxSpeed;
    if (IsMultiplayerAi) {
        InvokeRepeating("ChangeAISpeed", 2.0f, 3.0f);
    } else {
        InvokeRepeating("ChangeSpeed", 30.0f, 5.0f);
    }
}

void SpeedController::ChangeAISpeed() {
    AiCarController* driver = Driver();
    if (!driver) return;
    // Both branches start from the stored Speed, not from the current maxSpeed, so the changes
    // don't add up. With Speed 100 and the flag false at first, the limit goes 120, 90, 120.
    if (isChangeSpeed) {
        isChangeSpeed = false;
        driver->maxSpeed = Speed - 10.0f;
    } else {
        isChangeSpeed = true;
        driver->maxSpeed = Speed + 20.0f;
    }
}

void SpeedController::ChangeSpeed() {
    AiCarController* driver = Driver();
    if (!driver) return;
    driver->maxSpeed = static_cast<float>(Random::Range(50, 150));
}

}  // namespace br
