#pragma once

#include "platform/core/Ref.h"

namespace br {

class GameObject;

// Small object helpers shared by the race components.
class RaceObjects {
public:
    // Shows or hides the object when the reference is set.
    static void Show(const Ref<GameObject>& object, bool shown);
    // Shows or hides the parent of the object (the holder of a HUD element).
    static void ShowParent(GameObject* object, bool shown);
    // Switches the object's renderer, when it has one (markers and zones are invisible in play).
    static void SetRendererEnabled(GameObject& object, bool enabled);

    RaceObjects() = delete;
};

}  // namespace br
