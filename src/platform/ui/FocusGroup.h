#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace br {

class Button;
class Selectable;

// A page whose pressable elements the keyboard and a gamepad move between (see
// FocusNavigator). Of the groups that are active, the one shown most recently holds the focus,
// so a page opened over another takes it and hands it back when it closes.
class FocusGroup final : public Component {
    BR_COMPONENT(FocusGroup)

public:
    FocusGroup() { SetUpdatable(false); }

    // Pressed by the back binding (Escape, a gamepad's B) on this page. Unset leaves the key
    // to whoever else reads it.
    Ref<Button> back;
    // Focused first when nothing on the page is; unset means the first pressable element in
    // hierarchy order.
    Ref<Selectable> first;

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    // The active group shown most recently; null when none is.
    static FocusGroup* Top();
    // The elements of this group that can take the focus now: active, interactable and with
    // their centre on the canvas, in hierarchy order.
    std::vector<Selectable*> Candidates() const;
};

}  // namespace br
