#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace br {

class Selectable;

// Routes pointer presses to the interface, headless too. Each touch of the frame (the mouse
// acts as touch 0) is followed: when a finger goes down on an element (see UiRaycaster) the
// element shows as pressed; when it comes up still over that element and the element is
// still interactable, the element is clicked. A finger cancelled, lifted elsewhere, or whose
// element went inactive clicks nothing. A press anywhere else takes the focus from the
// focused input field. Add it to the engine after the InputSystem.
class UiInputSystem final : public EngineSystem {
public:
    void OnFrameBegin() override;
    void OnSceneUnloading() override { ReleaseAll(); }

    // Clicks whatever a press at this screen point reaches, at once; false when nothing.
    static bool ClickAt(Vector2 screenPosition);

private:
    struct Press {
        int fingerId = 0;
        Ref<Selectable> target;
    };

    void Release(Press& press);
    void ReleaseAll();

    std::vector<Press> presses_;
};

}  // namespace br
