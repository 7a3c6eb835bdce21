/*
 * Reads the speed of the player's bus every frame and shows it as a number and a dial fill;
 * without a level, bus or vehicle it shows zero.
 */
#include "race/Speedometer.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "race/IngameManager.h"

namespace br {

void Speedometer::Reflect(FieldVisitor& v) {
    v.Visit("SpeedText", SpeedText);
    v.Visit("Dial", Dial);
    v.Visit("dialSpeed", dialSpeed);
}

void Speedometer::Update() {
    const IngameManager* level = IngameManager::Obj.Get();
    const GameObject* bus = level ? level->_player.Get() : nullptr;
    const auto* vehicle = bus ? bus->GetComponent<VehicleController>() : nullptr;
    Show(vehicle ? vehicle->currentSpeed() : 0.0f);
}

void Speedometer::Show(float kmh) {
    // Reversing counts as positive, and NaN or infinity becomes 0 because lround has no usable
    // result for them. At -42.6 the text is 43 and a 200 dial fills to 0.213.
    const float speed = std::isfinite(kmh) ? std::fabs(kmh) : 0.0f;
    if (Text* text = SpeedText.Get()) text->text = std::to_string(std::lround(speed));
    if (Image* dial = Dial.Get()) dial->SetFillAmount(dialSpeed > 0.0f ? speed / dialSpeed : 0.0f);
}

}  // namespace br
