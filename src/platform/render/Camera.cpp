/*
 * Turns a camera's pose and lens fields into matrices and picks the camera to draw from. Each call
 * reads the current transform and fields with nothing cached, so a change shows at the next call.
 * World points pass through the view matrix first, then the projection.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace br {

Camera::Camera() {
    SetUpdatable(false);
}

void Camera::Reflect(FieldVisitor& visitor) {
    visitor.Visit("fieldOfView", fieldOfView);
    visitor.Visit("nearClipPlane", nearClipPlane);
    visitor.Visit("farClipPlane", farClipPlane);
    visitor.Visit("backgroundColor", backgroundColor);
    visitor.Visit("clearSky", clearSky);
    visitor.Visit("depth", depth);
}

// One walk keeps the first enabled camera as a fallback, so a tagged one found later still wins
// over it.
Camera* Camera::main() {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    Engine::Get().ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy()) return true;
        for (Camera* camera : object.GetComponents<Camera>()) {
            if (!camera->enabled()) continue;
            if (!first) first = camera;
            if (object.CompareTag(MainCameraTag)) {
                tagged = camera;
                return false;
            }
        }
        return true;
    });
    return tagged ? tagged : first;
}

Matrix4 Camera::ViewMatrix() const {
    const Transform* t = transform();
    // Camera space of the engine (left-handed, looking along +z) with z turned round gives
    // OpenGL's right-handed eye space looking along -z; x stays to the right.
    const Matrix4 cameraToWorld =
        glm::translate(Matrix4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    const Matrix4 flipZ = glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
    // The inverse applies first, then the flip: a point 5 ahead has z = 5, then -5. Scale on the
    // transform plays no part.
    return flipZ * glm::inverse(cameraToWorld);
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    const float safeAspect = aspect > 1e-4f ? aspect : 1.0f;
    // Near must stay above zero and far beyond it: near 0.3 with far 0.1 gives far 0.31.
    const float nearPlane = glm::max(nearClipPlane, 1e-3f);
    const float farPlane = glm::max(farClipPlane, nearPlane + 1e-2f);
    return glm::perspective(glm::radians(glm::clamp(fieldOfView, 1.0f, 179.0f)), safeAspect,
                            nearPlane, farPlane);
}

Matrix4 Camera::ViewProjectionMatrix(float aspect) const {
    return ProjectionMatrix(aspect) * ViewMatrix();
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world, float aspect) const {
    const Vector4 eye = ViewMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = ProjectionMatrix(aspect) * eye;
    // w is the distance ahead of the eye, so the floor avoids a division by zero in the eye's own
    // plane.
    const float w = glm::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return Vector3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z);
}

}  // namespace br
