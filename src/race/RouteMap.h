#pragma once

#include "platform/core/Component.h"

namespace br {

// The race progress bar: places a marker per bus at the fraction of its straight-line way to
// the finish. Hidden in single-player levels.
//
// Builder: Bar_Start and Bar_Finish mark the bar's ends along x; the markers are objects named
// "Player_Car_Map" and "AI_Car_Map_1".
class RouteMap final : public Component {
    BR_COMPONENT(RouteMap)

public:
    Ref<GameObject> Bar_AI_car_1;
    Ref<GameObject> Bar_Player_Car;
    Ref<GameObject> GameFinish;
    Ref<GameObject> Bar_Finish;
    Ref<GameObject> Bar_Start;
    // Distances to the finish when the bar was set up.
    float Aicar_1_TotalDis = 0.0f;
    float Player_TotalDis = 0.0f;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Awake() override;
    void Start() override;
    void Update() override;

    void init();
    float CheckDistance(Transform* startposi, Transform* Finishposi);

private:
    void PlaceMarker(GameObject* bus, GameObject* marker, float totalDistance);
};

}  // namespace br
