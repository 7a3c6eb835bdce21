#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Layers.h"

namespace br {

class GameObject;
class Transform;
class VehicleController;

// Drives the VehicleController on its object along a waypoint container while it is enabled:
// it steers at a look-ahead point on the path, holds `maxSpeed`, brakes before sharp curves
// and keeps a safe gap behind vehicles ahead, found by ray casts from its front along the path.
// It drives only through DriveInput, so the same bus obeys it or the player. When switched
// off it releases the controls and the bus holds still.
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

    // Slow down and stop for vehicles ahead: anything with a rigid body on a layer of
    // `obstacleLayerMask`, seen by rays from the front across the vehicle's width. Triggers and
    // the vehicle's own colliders are looked through; static scenery is not braked for.
    bool avoidObstacles = true;
    std::uint32_t obstacleLayerMask = DefaultObstacleLayers;
    // Layers of the surfaces it drives on, which the look for a free side to pass on ignores.
    std::uint32_t groundLayerMask = 0;
    // Distance (metres) kept to the vehicle ahead when stopped behind it; `crossingGap` for one
    // that is turning across or facing this vehicle, so that it has room to pull away.
    float safeGap = 6.0f;
    float crossingGap = 11.0f;
    // Held this long (seconds) behind a vehicle that stands still and is not waiting at a
    // signal (not kinematic), pass it at `passSpeed` (km/h) with a sideways offset of up to
    // `maxPassOffset` metres where rays find the way clear.
    float passAfter = 3.0f;
    float passSpeed = 18.0f;
    float maxPassOffset = 6.0f;
    // Extra following distance: this many seconds of travel at the current speed.
    float followTime = 0.8f;
    // The rays reach the stopping distance plus the gaps, within these bounds (metres).
    float minObstacleRange = 15.0f;
    float maxObstacleRange = 90.0f;
    // Height of the rays above the vehicle's origin (metres).
    float obstacleRayHeight = 1.0f;

    // Every layer a ray sees.
    static constexpr std::uint32_t DefaultObstacleLayers = Layers::DefaultRaycastMask;

    // Distance from the front to the nearest vehicle ahead found in the last physics step, or
    // a negative value when the way was clear.
    float obstacleDistance() const { return obstacleDistance_; }

    int currentWaypoint() const { return current_; }
    int waypointCount() const { return static_cast<int>(waypoints_.size()); }
    // Waypoints passed since the controller started, over every lap.
    int waypointsPassed() const { return passed_; }
    bool finished() const { return finished_; }
    // Picks up the container's children again (and where they stand), heading for the
    // nearest one ahead.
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
    void MeasureBody();
    // Speed (m/s) that still stops `safeGap` behind the nearest vehicle ahead; `clear` when
    // there is none.
    float ObstacleSpeed(float speed, bool& clear);
    struct Sighting {
        float distance = 0.0f;
        Vector3 velocity{0.0f};
        Vector3 forward{0.0f, 0.0f, 1.0f};
        bool kinematic = false;
        Ref<GameObject> object;
    };
    // The first vehicle along the ray; with `anySolid` static colliders count too.
    bool CastForVehicle(Vector3 origin, const Vector3& direction, float range, Sighting& sighting,
                        bool anySolid = false) const;
    // Sideways offset (metres, + right) at which the way past `distance` metres is clear; 0
    // when there is none.
    float FindPassOffset(const Vector3& direction, float distance, float obstacleSide) const;
    void UpdatePassing(bool clear, float speed, float dt);

    Ref<VehicleController> vehicle_;
    std::vector<Ref<Transform>> waypoints_;
    // Their positions, read when the waypoints are picked up: a path stands still.
    std::vector<Vector3> points_;
    int current_ = 0;
    int passed_ = 0;
    bool finished_ = false;
    float stuckTime_ = 0.0f;
    float recoverTime_ = 0.0f;
    float obstacleDistance_ = -1.0f;
    // The nearest vehicle ahead in the last step, and whether it stood still.
    Sighting nearest_;
    float blockedTime_ = 0.0f;
    // Passing a vehicle that stands still: which one, and the offset off the path.
    Ref<GameObject> passing_;
    float passOffset_ = 0.0f;
    float passDistanceLeft_ = 0.0f;
    Vector3 pathDirection_{0.0f, 0.0f, 1.0f};
    bool measured_ = false;
    // The vehicle's solid outline in its own frame: front end and half its width.
    float frontExtent_ = 2.0f;
    float halfWidth_ = 1.0f;
};

}  // namespace br
