#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"

namespace br {

class FocusGroup;
class Selectable;

// Keyboard and gamepad navigation of the interface (MenuKeys). Within the top FocusGroup the
// arrows (a gamepad's d-pad and stick) move the focus to the nearest pressable element in that
// direction; Return or GamepadA presses the focused element (an input field starts taking
// text); the back key presses the group's back button. The focus shows (Highlighted)
// from the first navigation key on and hides again at a pointer press, which goes to the
// element under the pointer as usual. Add it to the engine after the UiInputSystem.
class FocusNavigator final : public EngineSystem {
public:
    void OnFrameBegin() override;
    void OnSceneUnloading() override { Clear(); }
    void OnEngineReset() override { Clear(); }

    // The element holding the focus, shown or not; null when none.
    static Selectable* Focused();
    // The element to draw the focus around; null while the focus is hidden.
    static Selectable* Highlighted();
    // True in a frame whose back key went to a page's back button, so other readers of
    // the back key (an exit confirmation) can leave it alone.
    static bool BackTaken();
    // Puts the focus on `selectable` and shows it.
    static void Focus(Selectable* selectable);
    static void Clear();

    // Of `candidates`, the one nearest to `from` in `direction` (a unit vector), within 60
    // degrees of it and favouring elements straight ahead; null when none lies that way.
    static Selectable* Nearest(const Selectable& from, Vector2 direction,
                               const std::vector<Selectable*>& candidates);

private:
    static void Reveal(FocusGroup& group, const std::vector<Selectable*>& candidates);
    static void MoveTo(Selectable* next);
    static void Press(Selectable& selectable);
};

}  // namespace br
