#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace br {

class GameObject;
class Transform;
class VehicleController;

// Drives the VehicleController on its object along a waypoint container while it is enabled:
// it steers at a look-ahead point on the path, holds `maxSpeed`, and brakes before sharp
// curves. It drives only through DriveInput, so the same bus obeys it or the player. When
// switched off it releases the controls and the bus holds still.
class AiCarController final : public Component {
    BR_COMPONENT(AiCarController)

public:
    // Parent of the waypoints; found by `waypointContainerName` when not set.
    Ref<GameObject> waypointContainer;
    std::string waypointContainerName = "Waypoints_TRACK";
    // Target speed in km/h; the vehicle's own top speed still caps it.
    float maxSpeed = 80.0f;
    // Look-ahead distance: this many metres plus `lookAheadTime` seconds of travel.
    float lookAheadDistance = 8.0f;
    float lookAheadTime = 0.5f;
    // A waypoint this close (metres) counts as passed.
    float waypointReach = 6.0f;
    // Sideways grip the driver trusts in curves, and its braking, in m/s².
    float curveAcceleration = 4.5f;
    float brakingDeceleration = 4.0f;
    // After the last waypoint, start again at the first; else stop.
    bool loop = false;

    int currentWaypoint() const { return current_; }
    int waypointCount() const { return static_cast<int>(waypoints_.size()); }
    // Waypoints passed since the controller started, over every lap.
    int waypointsPassed() const { return passed_; }
    bool finished() const { return finished_; }
    // Picks up the container's children again, heading for the nearest one ahead.
    void RefreshWaypoints();

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    Vector3 Point(int index) const;
    float TargetSpeed(float speed) const;
    Vector3 LookAheadPoint(float distance) const;
    void Advance();

    Ref<VehicleController> vehicle_;
    std::vector<Ref<Transform>> waypoints_;
    int current_ = 0;
    int passed_ = 0;
    bool finished_ = false;
    float stuckTime_ = 0.0f;
    float recoverTime_ = 0.0f;
};

}  // namespace br
