/*
 * Drives a vehicle along a chain of waypoints by turning path, corners and traffic into one
 * steering and pedal input per physics step. Each step first moves the current waypoint on, then
 * steers at a point further along the path, then takes the lower of a corner-limited speed and a
 * speed allowed by vehicles ahead, and turns that into throttle or brake. The obstacle search also
 * leaves behind the nearest sighting, its distance and the path direction, which the passing logic
 * reads straight after it, so that order must stay. The sideways offset chosen for passing feeds
 * back into both steering and obstacle rays on the following step. Speeds are in metres per second
 * inside; the km/h settings are divided by 3.6 on use.
 */
#include "platform/vehicle/AiCarController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace br {

namespace {

// The path ahead is searched for vehicles in legs of this many metres.
constexpr float ObstacleLeg = 15.0f;

// Path distances and angles ignore height, so a slope or a waypoint placed above the road does not
// change them.
Vector3 Flat(const Vector3& v) {
    return Vector3(v.x, 0.0f, v.z);
}
float FlatDistance(const Vector3& a, const Vector3& b) {
    return glm::length(Flat(a - b));
}

}  // namespace

void AiCarController::Reflect(FieldVisitor& visitor) {
    visitor.Visit("waypointContainer", waypointContainer);
    visitor.Visit("waypointContainerName", waypointContainerName);
    visitor.Visit("maxSpeed", maxSpeed);
    visitor.Visit("lookAheadDistance", lookAheadDistance);
    visitor.Visit("lookAheadTime", lookAheadTime);
    visitor.Visit("waypointReach", waypointReach);
    visitor.Visit("curveAcceleration", curveAcceleration);
    visitor.Visit("brakingDeceleration", brakingDeceleration);
    visitor.Visit("loop", loop);
    visitor.Visit("avoidObstacles", avoidObstacles);
    // A layer mask is a bit set; it travels as the int of the same bits.
    int mask = static_cast<int>(obstacleLayerMask);
    // The visitor may write to the value it is given, so the copy is stored back afterwards. All
    // 32 bits survive the trip: a mask with every bit set travels as -1.
    visitor.Visit("obstacleLayerMask", mask);
    obstacleLayerMask = static_cast<std::uint32_t>(mask);
    int ground = static_cast<int>(groundLayerMask);
    visitor.Visit("groundLayerMask", ground);
    groundLayerMask = static_cast<std::uint32_t>(ground);
    visitor.Visit("safeGap", safeGap);
    visitor.Visit("crossingGap", crossingGap);
    visitor.Visit("passAfter", passAfter);
    visitor.Visit("passSpeed", passSpeed);
    visitor.Visit("maxPassOffset", maxPassOffset);
    visitor.Visit("followTime", followTime);
    visitor.Visit("minObstacleRange", minObstacleRange);
    visitor.Visit("maxObstacleRange", maxObstacleRange);
    visitor.Visit("obstacleRayHeight", obstacleRayHeight);
}

const OperationTable& AiCarController::Operations() const {
    // Built on the first call and shared by every instance.
    static const OperationTable table = OperationTable::Of<AiCarController>(
        {{"RefreshWaypoints", &AiCarController::RefreshWaypoints}});
    return table;
}

void AiCarController::Start() {
    vehicle_ = GetComponent<VehicleController>();
    // Without a vehicle the component only logs: FixedUpdate returns at once while vehicle_ is
    // null.
    if (!vehicle_) {
        Log::Errorf("AiCarController on \"{}\" has no VehicleController to drive",
                    gameObject()->Path());
    }
    RefreshWaypoints();
    MeasureBody();
}

// Finds how far the nose reaches ahead of the origin (frontExtent_) and half the body's width
// (halfWidth_), which place the obstacle rays and decide when a passed vehicle is behind. With no
// usable collider both keep their earlier values.
void AiCarController::MeasureBody() {
    // The outline of the solid colliders on this vehicle, in its own frame.
    float front = -1e30f;
    float left = 1e30f;
    float right = -1e30f;
    for (const Collider* collider : gameObject()->GetComponentsInChildren<Collider>(true)) {
        if (collider->isTrigger) continue;
        const ColliderShape shape = collider->Shape();
        Vector3 half(0.0f);
        switch (shape.kind) {
            case ColliderShape::Kind::Box:
                half = shape.size * 0.5f;
                break;
            case ColliderShape::Kind::Sphere:
            case ColliderShape::Kind::Capsule:
                // A sphere or capsule is taken as a cube around its radius, so the length of a
                // capsule is not counted.
                half = Vector3(shape.radius);
                break;
            case ColliderShape::Kind::Mesh:
                // This continues the collider loop, so mesh colliders add nothing to the outline.
                continue;
        }
        const Transform* own = collider->transform();
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of the counter pick the signs: corner 5 (binary 101) is +x, -y,
            // +z.
            const Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                               (corner & 4) ? 1.0f : -1.0f);
            // Going through world space brings the corner from the collider's frame into the
            // vehicle's, so turned or offset child colliders count where they really are.
            const Vector3 world = own->TransformPoint(shape.center + half * sign);
            const Vector3 local = transform()->InverseTransformPoint(world);
            front = std::max(front, local.z);
            left = std::min(left, local.x);
            right = std::max(right, local.x);
        }
    }
    // The start value is still there when no collider contributed. Otherwise a body from x = -0.9
    // to 0.9 gives a half width of 0.9; narrow ones are raised to 0.3.
    if (front > -1e29f) {
        frontExtent_ = front;
        halfWidth_ = std::max(0.3f, 0.5f * (right - left));
    }
    // Set even when nothing was found, so that ObstacleSpeed does not measure again on each step.
    measured_ = true;
}

// Rebuilds the path from the container's children, in child order, and picks where to join it. Any
// progress and the finished state are dropped. When no container is found the path stays empty,
// and FixedUpdate calls this again as long as a container or a name is set.
void AiCarController::RefreshWaypoints() {
    if (!waypointContainer && !waypointContainerName.empty()) {
        waypointContainer = GameObject::Find(waypointContainerName);
    }
    waypoints_.clear();
    current_ = 0;
    finished_ = false;
    GameObject* container = waypointContainer.Get();
    if (!container) return;
    points_.clear();
    for (Transform* child : container->transform()->children()) {
        waypoints_.emplace_back(child);
        // Positions are copied here, so a waypoint moved later has no effect until the next
        // refresh. points_ and waypoints_ share their indices and must be filled together.
        points_.push_back(child->position());
    }
    if (waypoints_.empty()) return;
    // Join at the nearest waypoint, or the one after it when that one is behind.
    const Vector3 position = transform()->position();
    int nearest = 0;
    float best = 1e30f;
    for (int i = 0; i < waypointCount(); ++i) {
        const float d = FlatDistance(Point(i), position);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    const Vector3 toPoint = Flat(Point(nearest) - position);
    // A negative dot product means the point lies behind the nose. The last waypoint is kept even
    // then, also on a looping path.
    if (glm::dot(toPoint, Flat(transform()->forward())) < 0.0f && nearest + 1 < waypointCount()) {
        ++nearest;
    }
    current_ = nearest;
}

// Accepts indices outside the path, which lets callers ask for the neighbours of an end point. The
// vehicle's own position stands in for an empty path or a waypoint whose reference is null.
Vector3 AiCarController::Point(int index) const {
    const int n = waypointCount();
    if (n == 0) return transform()->position();
    // The double modulo handles negative indices: with 5 waypoints, -1 becomes -1, then 4, so it
    // wraps to the last one. An open path clamps -1 to 0 and 5 to 4.
    index = loop ? ((index % n) + n) % n : std::clamp(index, 0, n - 1);
    return waypoints_[index] ? points_[index] : transform()->position();
}

// Moves on past every waypoint already reached, so several close together can go in one step. The
// guard limits this to one round of the path, which ends the loop even when all points lie within
// reach.
void AiCarController::Advance() {
    const int n = waypointCount();
    const Vector3 position = transform()->position();
    for (int guard = 0; guard < n && !finished_; ++guard) {
        const Vector3 target = Point(current_);
        bool reached = FlatDistance(target, position) < waypointReach;
        // Passing beside a waypoint counts too: the car is beyond it along the path.
        if (!reached && (current_ > 0 || loop)) {
            const Vector3 from = Point(current_ - 1);
            const Vector3 segment = Flat(target - from);
            const float length2 = glm::dot(segment, segment);
            // The projection onto the segment is compared without a square root. On a 10 m
            // segment, a car 11 m along and 4 m to the side gives 110 against 100, so the waypoint
            // counts as passed. Segments of almost no length are left to the distance test, since
            // 0 >= 0 would hold for any position.
            reached = length2 > 1e-4f && glm::dot(Flat(position - from), segment) >= length2;
        }
        if (!reached) return;
        ++passed_;
        ++current_;
        if (current_ >= n) {
            if (loop) {
                current_ = 0;
            } else {
                // The index stays on the last waypoint so that it remains valid; finished_ is what
                // stops the driving.
                current_ = n - 1;
                finished_ = true;
            }
        }
    }
}

// Spends the distance segment by segment. With 12 m to go, 5 m to the current waypoint and 10 m to
// the next, 7 m remain after the first and the result lies 0.7 along the second. A path that is
// too short gives its last point; a looping one is followed for one lap at most.
Vector3 AiCarController::LookAheadPoint(float distance) const {
    // Walk the path from the car's current target onwards.
    Vector3 from = transform()->position();
    int index = current_;
    const int limit = loop ? waypointCount() : waypointCount() - current_;
    for (int step = 0; step < limit; ++step, ++index) {
        const Vector3 to = Point(index);
        const float length = FlatDistance(to, from);
        if (length >= distance) return from + (to - from) * (distance / std::max(length, 1e-4f));
        distance -= length;
        from = to;
        if (!loop && index >= waypointCount() - 1) break;
    }
    return from;
}

// The highest speed from which every corner in view can still be slowed down for. The end of an
// open path is not treated as a corner: braking for it starts once Advance sets finished_.
float AiCarController::TargetSpeed(float speed) const {
    float target = maxSpeed / 3.6f;
    if (const VehicleController* vehicle = vehicle_.Get()) {
        target = std::min(target, vehicle->TopSpeed() / 3.6f);
    }
    // Corners ahead, within braking distance and a margin, each have a safe speed.
    const float horizon = speed * speed / (2.0f * brakingDeceleration) + 40.0f;
    float along = FlatDistance(Point(current_), transform()->position());
    const int n = waypointCount();
    for (int k = current_; k < current_ + n && along < horizon; ++k) {
        if (!loop && k + 1 >= n) break;
        // The first waypoint of an open path has no segment leading into it, so there is no angle
        // to judge; only its length is added.
        if (!loop && k == 0) {
            along += FlatDistance(Point(k + 1), Point(k));
            continue;
        }
        const Vector3 in = Flat(Point(k) - Point(k - 1));
        const Vector3 out = Flat(Point(k + 1) - Point(k));
        const float lenIn = glm::length(in);
        const float lenOut = glm::length(out);
        if (lenIn > 1e-3f && lenOut > 1e-3f) {
            const float cosine = std::clamp(glm::dot(in, out) / (lenIn * lenOut), -1.0f, 1.0f);
            const float angle = std::acos(cosine);
            if (angle > 0.05f) {
                // Radius of an arc touching both segments half the shorter one away from the
                // corner. A right angle between 20 m segments gives 0.5 * 20 / tan(45°) = 10 m.
                // Turns under 0.05 radians, about 3 degrees, count as straight.
                const float radius =
                    std::max(4.0f, 0.5f * std::min(lenIn, lenOut) / std::tan(angle * 0.5f));
                const float safe = std::sqrt(curveAcceleration * radius);
                // Speed allowed here so that braking over the distance left ends at the corner's
                // safe speed. With a safe speed of 6 m/s, a deceleration of 5 and 20 m to go, that
                // is sqrt(36 + 200), about 15.4 m/s.
                target =
                    std::min(target, std::sqrt(safe * safe + 2.0f * brakingDeceleration * along));
            }
        }
        along += lenOut;
    }
    return target;
}

// Normally only colliders with a rigidbody on obstacleLayerMask count; with anySolid, scenery
// counts too, on the default layers less the ground. `direction` must have unit length, because
// the origin is moved along it by metres. `sighting` is written only when the result is true, and
// the search gives up after eight colliders.
bool AiCarController::CastForVehicle(Vector3 origin, const Vector3& direction, float range,
                                     Sighting& sighting, bool anySolid) const {
    // A ray stops at the first collider; triggers, this vehicle's own colliders and static
    // scenery are stepped past by casting again from just beyond them.
    const Transform* own = transform();
    float travelled = 0.0f;
    for (int guard = 0; guard < 8 && travelled < range; ++guard) {
        RaycastHit hit;
        const std::uint32_t mask =
            anySolid ? (Layers::DefaultRaycastMask & ~groundLayerMask) : obstacleLayerMask;
        if (!Physics::Raycast(origin, direction, range - travelled, hit, mask)) {
            return false;
        }
        const Collider* collider = hit.collider.Get();
        const GameObject* other = hit.gameObject.Get();
        const Rigidbody* body = hit.rigidbody.Get();
        const bool ownPart = other && other->transform()->IsChildOf(own);
        if (collider && !collider->isTrigger && !ownPart && (body || anySolid)) {
            sighting = Sighting{};
            // hit.distance starts at the moved origin, so the stretch already stepped over is
            // added: after a trigger at 4 m the ray restarts at 4.05 m, and a hit 5.95 m on is
            // reported as 10 m.
            sighting.distance = travelled + hit.distance;
            if (body) {
                sighting.velocity = body->velocity();
                sighting.forward = body->transform()->forward();
                sighting.kinematic = body->isKinematic;
            }
            sighting.object = hit.gameObject;
            return true;
        }
        const float step = hit.distance + 0.05f;
        travelled += step;
        origin += direction * step;
    }
    return false;
}

// Returns the speed that vehicles ahead allow, and 0 when there are none, so the caller must look
// at `clear` before using the result. nearest_ is replaced only when something is seen and is out
// of date while `clear` is true.
float AiCarController::ObstacleSpeed(float speed, bool& clear) {
    clear = true;
    obstacleDistance_ = -1.0f;
    if (!measured_) MeasureBody();
    // Braking distance, reaction distance and gap together. At 10 m/s with a deceleration of 5, a
    // followTime of 1.5 and a safeGap of 5 it is 10 + 15 + 5 + 4 = 34 m, before clamping.
    const float reach = std::clamp(
        speed * speed / (2.0f * brakingDeceleration) + speed * followTime + safeGap + 4.0f,
        minObstacleRange, maxObstacleRange);
    const Transform* own = transform();
    const Vector3 up = own->up();
    const Vector3 front = own->TransformPoint(Vector3(0.0f, obstacleRayHeight, frontExtent_));

    // Rays along the path ahead, leg by leg, from the left edge, the middle and the right edge
    // of the front, so that a vehicle round a bend is seen as well as one on a straight; and a
    // short set straight ahead for what is right in front of the bumper.
    struct Ray {
        Vector3 origin;
        Vector3 direction;
        float range;
        // Distance travelled along the path before this leg.
        float before;
    };
    std::vector<Ray> rays;
    const Vector3 forward = own->forward();
    // The path ahead as a line from the vehicle on, far enough for every leg.
    std::vector<Vector3> ahead{own->position()};
    float known = 0.0f;
    for (int k = current_; k < current_ + waypointCount() && known < frontExtent_ + reach; ++k) {
        if (!loop && k >= waypointCount()) break;
        known += FlatDistance(Point(k), ahead.back());
        ahead.push_back(Point(k));
    }
    // The point that far along it; its end beyond.
    std::size_t segment = 0;
    float segmentStart = 0.0f;
    // Keeps its segment between calls and only moves forward, so the distances asked for must
    // never decrease. The legs below meet this, as each one starts where the last ended.
    auto along = [&](float distance) {
        while (segment + 1 < ahead.size()) {
            const float length = FlatDistance(ahead[segment + 1], ahead[segment]);
            if (segmentStart + length >= distance) {
                const float t = length > 1e-4f ? (distance - segmentStart) / length : 0.0f;
                return ahead[segment] + (ahead[segment + 1] - ahead[segment]) * t;
            }
            segmentStart += length;
            ++segment;
        }
        return ahead.back();
    };
    Vector3 from = front;
    float travelled = 0.0f;
    for (int leg = 0; leg < 16 && travelled < reach; ++leg) {
        const float length = std::min(ObstacleLeg, reach - travelled);
        Vector3 to = along(frontExtent_ + travelled + length);
        Vector3 along = to - from;
        // Takes out the part along the vehicle's up axis. Waypoint heights would otherwise tilt
        // the rays up or down from obstacleRayHeight.
        along -= up * glm::dot(along, up);
        if (glm::length(along) < 0.5f) break;
        along = glm::normalize(along);
        // Kept for steering and for FindPassOffset. It is stored before the offset is applied, so
        // it follows the path and not the line taken for passing.
        if (leg == 0) pathDirection_ = along;
        // The passing offset shifts the path sideways.
        to += glm::cross(up, along) * passOffset_;
        to += up * glm::dot(from - to, up);
        Vector3 direction = to - from;
        const float span = glm::length(direction);
        if (span < 0.5f) break;
        direction /= span;
        // Not turning back on itself: the path behind a hairpin is not in the way yet.
        if (glm::dot(direction, forward) < -0.2f) break;
        const Vector3 side = glm::normalize(glm::cross(up, direction));
        for (const float offset : {0.0f, -0.9f, 0.9f}) {
            rays.push_back({from + side * (offset * halfWidth_), direction, span, travelled});
        }
        from = to;
        travelled += span;
    }
    const float bumper = std::min(reach, safeGap + frontExtent_ + 4.0f);
    const Vector3 side = glm::normalize(glm::cross(up, forward));
    for (const float offset : {0.0f, -0.9f, 0.9f}) {
        rays.push_back({front + side * (offset * halfWidth_), forward, bumper, 0.0f});
    }

    float wanted = 1e30f;
    bool found = false;
    for (const Ray& ray : rays) {
        Sighting seen;
        if (!CastForVehicle(ray.origin, ray.direction, ray.range, seen)) continue;
        seen.distance += ray.before;
        // Follow a vehicle at its speed along our way, stopping a gap short of it; one that
        // goes across or against our way gets the wider gap, one being passed only a small
        // one.
        const bool sameWay = glm::dot(seen.forward, forward) > 0.7f;
        const bool passed = passing_ && seen.object.Get() == passing_.Get();
        // The smaller gap for the vehicle being passed is what lets this one creep by instead of
        // stopping at safeGap again.
        const float gap = passed ? 1.5f : sameWay ? safeGap : crossingGap;
        const float theirs = std::max(0.0f, glm::dot(seen.velocity, forward));
        // The lead vehicle's speed takes up extra room. At 25 m with a gap of 5, their speed 10
        // and followTime 1.5, room is 12.5 m; a deceleration of 5 then allows sqrt(100 + 125) = 15
        // m/s.
        const float room = seen.distance - gap - theirs * followTime * 0.5f;
        float allowed = room <= 0.0f
                            ? theirs * std::max(0.0f, seen.distance / gap - 0.5f)
                            : std::sqrt(theirs * theirs + 2.0f * brakingDeceleration * room);
        if (passed) allowed = std::min(allowed, passSpeed / 3.6f);
        // The nearest sighting and the lowest allowed speed are tracked apart, and may come from
        // different vehicles.
        if (!found || seen.distance < obstacleDistance_) {
            obstacleDistance_ = seen.distance;
            nearest_ = seen;
        }
        found = true;
        wanted = std::min(wanted, allowed);
    }
    clear = !found;
    return found ? wanted : 0.0f;
}

// Tries offsets of 1 m, 1.5 m and so on up to maxPassOffset, both sides at each size, and returns
// the first that is free. A result of 0 means no way was found; it cannot be mistaken for an
// offset, since those start at 1 m. Scenery blocks here as well as vehicles.
float AiCarController::FindPassOffset(const Vector3& direction, float distance,
                                      float obstacleSide) const {
    const Transform* own = transform();
    const Vector3 up = own->up();
    const Vector3 side = glm::normalize(glm::cross(up, direction));
    // Reaches past the obstacle, leaving space to pull in again behind it.
    const float range = distance + 2.0f * frontExtent_ + 10.0f;
    // The nearest clear offset, trying the side away from the obstacle first. Low rays too, for
    // kerbs and barriers.
    const float away = obstacleSide > 0.0f ? -1.0f : 1.0f;
    for (float magnitude = 1.0f; magnitude <= maxPassOffset + 1e-3f; magnitude += 0.5f) {
        for (const float sign : {away, -away}) {
            const float offset = sign * magnitude;
            bool free = true;
            Sighting seen;
            for (const float height : {0.3f, obstacleRayHeight}) {
                // The sideways shift itself must be clear, at the front and the middle.
                for (const float at : {frontExtent_, 0.0f}) {
                    const Vector3 from = own->TransformPoint(Vector3(0.0f, height, at));
                    if (free && CastForVehicle(from, side * sign, magnitude + halfWidth_ + 1.0f,
                                               seen, true)) {
                        free = false;
                    }
                }
                const Vector3 front = own->TransformPoint(Vector3(0.0f, height, frontExtent_));
                // Wider than the body: a half width of 0.9 m is checked to 1.35 m on each side.
                for (const float edge : {-1.5f, 0.0f, 1.5f}) {
                    if (!free) break;
                    const Vector3 origin = front + side * (offset + edge * halfWidth_);
                    if (CastForVehicle(origin, direction, range, seen, true)) free = false;
                }
            }
            if (free) return offset;
        }
    }
    return 0.0f;
}

// Starts, follows and ends the passing of a standing vehicle. It relies on nearest_,
// obstacleDistance_ and pathDirection_ from an ObstacleSpeed call in the same step.
void AiCarController::UpdatePassing(bool clear, float speed, float dt) {
    if (passing_) {
        // Done once the vehicle passed is behind, or after the distance it took to get by.
        passDistanceLeft_ -= speed * dt;
        const GameObject* other = passing_.Get();
        const bool behind =
            other &&
            transform()->InverseTransformPoint(other->transform()->position()).z < -frontExtent_;
        // The distance limit ends the manoeuvre when the other vehicle never falls behind, for
        // instance because it drove off. It counts metres driven, so waiting does not use it up.
        if (!other || behind || passDistanceLeft_ <= 0.0f) {
            passing_ = nullptr;
            blockedTime_ = 0.0f;
        }
        return;
    }
    // Back on the path once nothing is passed.
    passOffset_ *= std::max(0.0f, 1.0f - dt * 0.5f);
    // Only a vehicle at rest and not kinematic is worth passing, and only once this one has
    // stopped too. A single step where this fails sets the wait back to zero.
    const bool heldByStill = !clear && speed < 1.0f && !nearest_.kinematic &&
                             glm::length(nearest_.velocity) < 0.5f && nearest_.object;
    blockedTime_ = heldByStill ? blockedTime_ + dt : 0.0f;
    if (blockedTime_ < passAfter) return;
    blockedTime_ = passAfter - 1.0f;  // look again in a second when no way is clear
    const GameObject* other = nearest_.object.Get();
    const float side = transform()->InverseTransformPoint(other->transform()->position()).x;
    const float offset = FindPassOffset(pathDirection_, obstacleDistance_, side);
    if (offset == 0.0f) return;
    passing_ = nearest_.object;
    passOffset_ = offset;
    // Enough to reach the obstacle and get clear of it: 6 m away with a frontExtent_ of 2 gives 6
    // + 6 + 15 = 27 m.
    passDistanceLeft_ = obstacleDistance_ + 3.0f * frontExtent_ + 15.0f;
}

// One control step. Each path that has a vehicle ends in SetDriveInput, including the early
// returns, so the vehicle gets a new input every time.
void AiCarController::FixedUpdate() {
    VehicleController* vehicle = vehicle_.Get();
    if (!vehicle) return;
    if (waypoints_.empty() && (waypointContainer || !waypointContainerName.empty())) {
        RefreshWaypoints();
    }
    const Rigidbody* body = vehicle->GetComponent<Rigidbody>();
    const float speed = body ? glm::length(body->velocity()) : 0.0f;
    const float dt = Time::deltaTime();
    DriveInput input;
    if (waypoints_.empty()) {
        vehicle->SetDriveInput(input);
        return;
    }
    Advance();
    // The vehicle's brake reverses it from a standstill, so stopping ends in no input at all,
    // which the vehicle holds still.
    const float forwardSpeed = body ? glm::dot(body->velocity(), transform()->forward()) : 0.0f;
    if (finished_) {
        input.brake = forwardSpeed > 0.5f ? 1.0f : 0.0f;
        vehicle->SetDriveInput(input);
        return;
    }

    // Looking further ahead at speed keeps the steering calm, while a short distance at low speed
    // cuts corners less.
    Vector3 target = LookAheadPoint(lookAheadDistance + speed * lookAheadTime);
    // Both values come from the step before, because ObstacleSpeed and UpdatePassing run further
    // down.
    if (passOffset_ != 0.0f) {
        target += glm::normalize(glm::cross(transform()->up(), pathDirection_)) * passOffset_;
    }
    const Vector3 local = transform()->InverseTransformPoint(target);
    // The lower limit on z turns a point beside or behind the vehicle into nearly 90 degrees
    // towards its side, which ends in full lock. A point 2 m right and 10 m ahead is about 11.3
    // degrees, or 0.38 of a 30 degree lock.
    const float angle = glm::degrees(std::atan2(local.x, std::max(local.z, 0.01f)));
    const float lock = std::max(vehicle->SteerLimit(), 1.0f);
    input.steer = std::clamp(angle / lock, -1.0f, 1.0f);

    float wanted = TargetSpeed(speed);
    if (passing_) wanted = std::min(wanted, passSpeed / 3.6f);
    bool clear = true;
    float forObstacle = wanted;
    if (avoidObstacles) {
        forObstacle = ObstacleSpeed(speed, clear);
        UpdatePassing(clear, speed, dt);
    } else {
        // Clears any passing under way, so switching avoidance off does not leave the vehicle
        // driving beside its path.
        obstacleDistance_ = -1.0f;
        passing_ = nullptr;
        passOffset_ = 0.0f;
    }
    if (!clear && forObstacle < wanted) {
        // Held back by a vehicle ahead: brake firmly, and hold still once stopped behind it.
        wanted = forObstacle;
        if (speed < wanted) {
            input.throttle = std::clamp((wanted - speed) * 0.3f, 0.0f, 1.0f);
        } else if (wanted < 0.5f && forwardSpeed < 0.8f) {
            // Stopped behind it: held still.
        } else if (speed > wanted + 0.3f || wanted < 0.5f) {
            // Firmer than the brake for corners below: 0.5 m/s too fast gives 0.5 * 0.6 + 0.2 =
            // 0.5. Up to 0.3 m/s over, the vehicle coasts, unless it is meant to stop.
            input.brake = std::clamp((speed - wanted) * 0.6f + 0.2f, 0.0f, 1.0f);
        }
    } else if (speed < wanted) {
        input.throttle = std::clamp((wanted - speed) * 0.5f + 0.2f, 0.0f, 1.0f);
    } else if (speed > wanted + 1.0f) {
        // Between the wanted speed and 1 m/s above it neither pedal is used, which stops the two
        // from alternating.
        input.brake = std::clamp((speed - wanted) * 0.3f, 0.0f, 1.0f);
    }

    // Stuck against something: back off for a moment with the wheels the other way.
    if (recoverTime_ > 0.0f) {
        recoverTime_ -= dt;
        input.throttle = -1.0f;
        input.brake = 0.0f;
        // The steering was worked out for driving forwards; reversed, it swings the nose towards
        // the target while backing up.
        input.steer = -input.steer;
    } else if (input.throttle > 0.5f && speed < 0.5f) {
        // Time counts only while the throttle is pressed hard without effect, so waiting behind
        // another vehicle is not taken for being stuck. After 3 seconds, backing off begins on the
        // next step.
        stuckTime_ += dt;
        if (stuckTime_ > 3.0f) {
            stuckTime_ = 0.0f;
            recoverTime_ = 1.5f;
        }
    } else {
        stuckTime_ = 0.0f;
    }
    vehicle->SetDriveInput(input);
}

// Hands the vehicle a default input in place of the last one and forgets the recovery and passing
// state. The waypoint progress is left as it is.
void AiCarController::OnDisable() {
    if (VehicleController* vehicle = vehicle_.Get()) vehicle->SetDriveInput(DriveInput{});
    stuckTime_ = recoverTime_ = 0.0f;
    blockedTime_ = passOffset_ = passDistanceLeft_ = 0.0f;
    passing_ = nullptr;
}

}  // namespace br
