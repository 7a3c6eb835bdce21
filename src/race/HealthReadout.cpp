/*
 * Each Update copies the level controller's remaining health into a text label as a whole number.
 */
#include "race/HealthReadout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/Text.h"
#include "race/IngameManager.h"

namespace br {

void HealthReadout::Reflect(FieldVisitor& v) {
    v.Visit("HealthText", HealthText);
}

int HealthReadout::Shown(float health) {
    if (!std::isfinite(health)) return 0;
    // Rounds up, so 0.2 still shows as 1 and a finite value shows 0 only once nothing is left.
    return static_cast<int>(std::clamp(std::ceil(health), 0.0f, 100.0f));
}

void HealthReadout::Update() {
    const IngameManager* level = IngameManager::Obj.Get();
    if (Text* text = HealthText.Get(); text && level)
        text->text = std::to_string(Shown(level->DamageAmount));
}

}  // namespace br
