#pragma once

#include "platform/core/Component.h"

namespace br {

class MeshRenderer;

// Switches a traffic signal between red and green on its cycle: the object's tag becomes
// "Redsignal" or "Greensignal" (which the traffic cars look for) and the lamp's emission
// shows the colour. Each cycle is red first, then green; the offset shifts the phase.
class TrafficSignal final : public Component {
    BR_COMPONENT(TrafficSignal)

public:
    float redSeconds = 6.0f;
    float greenSeconds = 8.0f;
    // Phase at level start, in seconds into the cycle.
    float offsetSeconds = 0.0f;
    // The lamp whose material glows in the signal's colour.
    Ref<MeshRenderer> Lamp;
    Color RedColor{1.0f, 0.1f, 0.05f, 1.0f};
    Color GreenColor{0.1f, 1.0f, 0.2f, 1.0f};
    // Game time since the signal started.
    float Elapsed = 0.0f;
    // The colour in force.
    bool IsRed = false;

    void Reflect(FieldVisitor& visitor) override;

    void Start() override;
    void Update() override;

    // True while a signal with this cycle shows red, `seconds` after it started.
    static bool RedAt(float seconds, float red, float green, float offset);

private:
    void Show(bool red);
};

}  // namespace br
