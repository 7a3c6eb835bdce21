#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace br {

class MeshRenderer;
class VehicleController;

// A vehicle's lamps. On a night level the headlights shine and throw light on the road ahead,
// and the tail lights glow; by day they stay dark. On a bus it drives, the brake lights light
// up while it brakes, by day too. A driver that lights the brake lamps itself (the traffic
// cars) keeps doing so; this only keeps them from going darker than the night glow.
class VehicleLights final : public Component {
    BR_COMPONENT(VehicleLights)

public:
    std::vector<Ref<MeshRenderer>> HeadLights;
    std::vector<Ref<MeshRenderer>> TailLights;
    // The pools of light on the road, shown at night only.
    std::vector<Ref<GameObject>> Beams;
    // Set on the player's and the opponent's bus: its brakes light the tail lights.
    Ref<VehicleController> vehicle;

    Color headGlow{1.0f, 0.95f, 0.8f, 1.0f};
    Color tailGlow{0.45f, 0.02f, 0.01f, 1.0f};
    Color brakeGlow{1.0f, 0.08f, 0.05f, 1.0f};

    void Reflect(FieldVisitor& visitor) override;
    void Start() override;
    void LateUpdate() override;

    // Whether the scene's sky is the night sky.
    static bool IsNight();
    bool lit() const { return lit_; }

private:
    bool Braking() const;

    bool lit_ = false;
    // Each tail lamp's own glow when not braking.
    std::vector<Color> rest_;
};

}  // namespace br
