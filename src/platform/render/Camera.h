#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace br {

// A perspective camera looking along its transform's +z, with +x to the right of the screen.
class Camera final : public Component {
    BR_COMPONENT(Camera)

public:
    static constexpr const char* MainCameraTag = "MainCamera";

    Camera();

    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Shown where the sky is off (clearSky false).
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    // Draws the scene's sky behind everything when true, the background colour otherwise.
    bool clearSky = true;
    // Cameras with a higher depth draw later, on top.
    float depth = 0.0f;

    void Reflect(FieldVisitor& visitor) override;

    // The first active camera tagged "MainCamera", else the first active camera; null if none.
    static Camera* main();

    // World to view space in OpenGL's right-handed convention (looking along -z).
    Matrix4 ViewMatrix() const;
    // View to clip space for a target of the given width / height.
    Matrix4 ProjectionMatrix(float aspect) const;
    Matrix4 ViewProjectionMatrix(float aspect) const;
    // A world point in viewport coordinates: x, y in [0, 1] from the bottom left, z = distance
    // in front of the camera (negative behind it).
    Vector3 WorldToViewportPoint(const Vector3& world, float aspect) const;
};

}  // namespace br
