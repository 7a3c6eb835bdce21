#include "platform/vehicle/AiCarController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace br {

namespace {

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
}

const OperationTable& AiCarController::Operations() const {
    static const OperationTable table = OperationTable::Of<AiCarController>(
        {{"RefreshWaypoints", &AiCarController::RefreshWaypoints}});
    return table;
}

void AiCarController::Start() {
    vehicle_ = GetComponent<VehicleController>();
    if (!vehicle_) {
        Log::Errorf("AiCarController on \"{}\" has no VehicleController to drive",
                    gameObject()->Path());
    }
    RefreshWaypoints();
}

void AiCarController::RefreshWaypoints() {
    if (!waypointContainer && !waypointContainerName.empty()) {
        waypointContainer = GameObject::Find(waypointContainerName);
    }
    waypoints_.clear();
    current_ = 0;
    finished_ = false;
    GameObject* container = waypointContainer.Get();
    if (!container) return;
    for (Transform* child : container->transform()->children()) waypoints_.emplace_back(child);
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
    if (glm::dot(toPoint, Flat(transform()->forward())) < 0.0f && nearest + 1 < waypointCount()) {
        ++nearest;
    }
    current_ = nearest;
}

Vector3 AiCarController::Point(int index) const {
    const int n = waypointCount();
    if (n == 0) return transform()->position();
    index = loop ? ((index % n) + n) % n : std::clamp(index, 0, n - 1);
    const Transform* t = waypoints_[index].Get();
    return t ? t->position() : transform()->position();
}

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
            reached = length2 > 1e-4f && glm::dot(Flat(position - from), segment) >= length2;
        }
        if (!reached) return;
        ++passed_;
        ++current_;
        if (current_ >= n) {
            if (loop) {
                current_ = 0;
            } else {
                current_ = n - 1;
                finished_ = true;
            }
        }
    }
}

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
                const float radius =
                    std::max(4.0f, 0.5f * std::min(lenIn, lenOut) / std::tan(angle * 0.5f));
                const float safe = std::sqrt(curveAcceleration * radius);
                target =
                    std::min(target, std::sqrt(safe * safe + 2.0f * brakingDeceleration * along));
            }
        }
        along += lenOut;
    }
    return target;
}

void AiCarController::FixedUpdate() {
    VehicleController* vehicle = vehicle_.Get();
    if (!vehicle) return;
    if (waypoints_.empty() && (waypointContainer || !waypointContainerName.empty())) {
        RefreshWaypoints();
    }
    const Rigidbody* body = vehicle->GetComponent<Rigidbody>();
    const float speed = body ? glm::length(body->velocity()) : 0.0f;
    DriveInput input;
    if (waypoints_.empty()) {
        vehicle->SetDriveInput(input);
        return;
    }
    Advance();
    if (finished_) {
        input.brake = speed > 0.5f ? 1.0f : 0.0f;
        vehicle->SetDriveInput(input);
        return;
    }

    const Vector3 target = LookAheadPoint(lookAheadDistance + speed * lookAheadTime);
    const Vector3 local = transform()->InverseTransformPoint(target);
    const float angle = glm::degrees(std::atan2(local.x, std::max(local.z, 0.01f)));
    const float lock = std::max(vehicle->SteerLimit(), 1.0f);
    input.steer = std::clamp(angle / lock, -1.0f, 1.0f);

    const float wanted = TargetSpeed(speed);
    if (speed < wanted) {
        input.throttle = std::clamp((wanted - speed) * 0.5f + 0.2f, 0.0f, 1.0f);
    } else if (speed > wanted + 1.0f) {
        input.brake = std::clamp((speed - wanted) * 0.3f, 0.0f, 1.0f);
    }

    // Stuck against something: back off for a moment with the wheels the other way.
    const float dt = Time::deltaTime();
    if (recoverTime_ > 0.0f) {
        recoverTime_ -= dt;
        input.throttle = -1.0f;
        input.brake = 0.0f;
        input.steer = -input.steer;
    } else if (input.throttle > 0.5f && speed < 0.5f) {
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

void AiCarController::OnDisable() {
    if (VehicleController* vehicle = vehicle_.Get()) vehicle->SetDriveInput(DriveInput{});
    stuckTime_ = recoverTime_ = 0.0f;
}

}  // namespace br
