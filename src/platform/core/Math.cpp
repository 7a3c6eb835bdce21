#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

namespace br::math {

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    if (wrapped >= 360.0f) wrapped = 0.0f;
    // Adding zero turns -0 into 0, so a heading never prints as "-0".
    return wrapped + 0.0f;
}

Quaternion FromEuler(const Vector3& eulerDegrees) {
    const Vector3 r = glm::radians(eulerDegrees);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

Vector3 ToEuler(const Quaternion& rotation) {
    float yaw = 0.0f;
    float pitch = 0.0f;
    float roll = 0.0f;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), yaw, pitch, roll);
    Vector3 degrees = glm::degrees(Vector3(pitch, yaw, roll));
    // Snap values that are a hair away from a whole degree, so 90 reads as 90 and not 89.99999.
    for (int i = 0; i < 3; ++i) {
        const float nearest = std::round(degrees[i]);
        if (std::abs(degrees[i] - nearest) < 1e-4f) degrees[i] = nearest;
        degrees[i] = WrapDegrees(degrees[i]);
    }
    return degrees;
}

float Heading(const Vector3& direction) {
    return WrapDegrees(glm::degrees(std::atan2(direction.x, direction.z)));
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace br::math
