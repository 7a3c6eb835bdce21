#pragma once

#include "platform/core/Component.h"

namespace br {

class AudioSource;
class VehicleController;

// The player's bus in sound: an engine note whose pitch and loudness follow the bus's speed
// and throttle, the horn while its action is held (H or a gamepad's Y unless rebound), the tyres
// squealing while the bus slides, and a crash as loud as the impact. While the race is frozen (a
// pause page) every loop holds where it is.
class BusSounds final : public Component {
    BR_COMPONENT(BusSounds)

public:
    // The bus on this object when not set.
    Ref<VehicleController> vehicle;
    Ref<AudioSource> engineSound;
    Ref<AudioSource> hornSound;
    Ref<AudioSource> tyreSound;
    Ref<AudioSource> crashSound;

    // Engine pitch at a standstill and at top speed; the throttle adds a little on top.
    float idlePitch = 0.9f;
    float topPitch = 2.4f;
    float throttlePitch = 0.15f;
    // Engine loudness idling and at full throttle and speed.
    float idleVolume = 0.35f;
    float fullVolume = 0.9f;
    // How quickly the revs follow, per second.
    float revResponse = 5.0f;
    // Sideways slide of a tyre (m/s) where the squeal starts, and where it is at its loudest.
    float skidStart = 2.0f;
    float skidFull = 7.0f;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Plays the crash for an impact of `strength` (0 a bump .. 1 the hardest).
    void PlayCrash(float strength);
    void HornDown();
    void HornUp();

    // The engine's pitch for a speed (km/h, either direction), top speed and throttle.
    float EnginePitch(float speed, float topSpeed, float throttle) const;

private:
    void UpdateEngine(const VehicleController& bus, float dt);
    void UpdateTyres(const VehicleController& bus, float dt);
    void HoldLoops(bool frozen);

    float pitch_ = 0.0f;
    float skid_ = 0.0f;
    bool hornHeld_ = false;
    bool frozen_ = false;
};

}  // namespace br
