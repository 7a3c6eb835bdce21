#include "race/RaceObjects.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace br {

void RaceObjects::Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void RaceObjects::ShowParent(GameObject* object, bool shown) {
    if (!object) return;
    if (Transform* parent = object->transform()->parent()) parent->gameObject()->SetActive(shown);
}

void RaceObjects::SetRendererEnabled(GameObject& object, bool enabled) {
    // The renderer is found by class name, so the race does not depend on the render module.
    if (Component* renderer = object.GetComponentByName("MeshRenderer")) {
        renderer->SetEnabled(enabled);
    }
}

}  // namespace br
