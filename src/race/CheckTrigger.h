#pragma once

#include "platform/core/Component.h"

namespace br {

class PathMover;

// The contact rules of the race, decided by the tag of this object and of the one touching it:
// finish and race winner, booster and fail zones, scripted-car zones, and on the player's bus
// the collision damage and the shield effect.
class CheckTrigger final : public Component {
    BR_COMPONENT(CheckTrigger)

public:
    // On an "AI_CAR_TRIGGER" zone: the scripted car the zone sets off.
    Ref<PathMover> AICar;
    // Track-building aid: the marker dropped by the Z key.
    Ref<GameObject> Cube;
    // Markers dropped so far.
    int Temp = 0;
    // On the player's bus: the visible shield.
    Ref<GameObject> ShieldEffect;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void ShowShieldEffect();
    void HideShieldEffect();

    // Health lost per collision on a level.
    static float DamageForLevel(int level);

private:
    void DropMarker();
};

}  // namespace br
