/*
 * Finds the scene's light by walking the engine's objects on each call, with nothing cached, and
 * takes its direction from the transform.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace br {

Light::Light() {
    SetUpdatable(false);
}

void Light::Reflect(FieldVisitor& visitor) {
    visitor.Visit("color", color);
    visitor.Visit("intensity", intensity);
    visitor.Visit("ambientColor", ambientColor);
}

Light* Light::main() {
    Light* found = nullptr;
    Engine::Get().ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy()) return true;
        for (Light* light : object.GetComponents<Light>()) {
            if (light->enabled()) {
                found = light;
                // False ends the walk, so with several usable lights the first in the engine's
                // object order wins.
                return false;
            }
        }
        return true;
    });
    return found;
}

Vector3 Light::direction() const {
    return glm::normalize(transform()->forward());
}

}  // namespace br
