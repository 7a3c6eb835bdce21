/*
 * Hands RewardCoins to the visitor by name, after the scene's field.
 */
#include "promo/RewardPressHandler.h"

namespace br {

void RewardPressHandler::Reflect(FieldVisitor& visitor) {
    visitor.Visit("RewardCoins", RewardCoins);
}

}  // namespace br
