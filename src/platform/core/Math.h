#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace br {

// The engine's math types. Coordinates: y up, +z forward, +x right. A heading of 0 degrees
// faces +z and 90 degrees faces +x. Euler angles are degrees, applied as roll (z), then
// pitch (x), then yaw (y).
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
};

namespace math {

constexpr float Pi = 3.14159265358979323846f;

// Wraps any angle in degrees into [0, 360).
float WrapDegrees(float degrees);
Quaternion FromEuler(const Vector3& eulerDegrees);
// Euler angles of a rotation, each in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);
// Heading of a direction on the ground plane, in [0, 360).
float Heading(const Vector3& direction);
float Lerp(float from, float to, float t);
float Clamp01(float value);
float MoveTowards(float current, float target, float maxDelta);

}  // namespace math
}  // namespace br
