/*
 * Keeps one press per finger from touch down to touch up and turns a completed press into a click.
 * OnFrameBegin first drops presses whose element can no longer be clicked, then runs the frame's
 * touches through UiRaycaster: at finger down to choose the element, at finger up to confirm it.
 * presses_ carries this state from frame to frame, while ClickAt works without it.
 */
#include "platform/ui/UiInputSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRaycaster.h"

namespace br {

// Clears the pressed look and empties the entry, but leaves it in presses_; the callers erase it.
void UiInputSystem::Release(Press& press) {
    if (Selectable* target = press.target.Get()) target->pressed_ = false;
    press.target.Reset();
}

void UiInputSystem::ReleaseAll() {
    for (Press& press : presses_) Release(press);
    presses_.clear();
}

bool UiInputSystem::ClickAt(Vector2 screenPosition) {
    Selectable* target = UiRaycaster::Raycast(screenPosition).target;
    if (!target) return false;
    target->OnPointerClick();
    return true;
}

void UiInputSystem::OnFrameBegin() {
    // A pressed element that went away or became non-interactable can no longer be clicked.
    for (Press& press : presses_) {
        const Selectable* target = press.target.Get();
        if (target && !target->IsInteractable()) Release(press);
    }
    // Removes the entries emptied above together with those whose Ref has become null by itself.
    std::erase_if(presses_, [](const Press& press) { return !press.target; });

    // Copy: click handlers may do anything, including reading input.
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        auto press = std::find_if(presses_.begin(), presses_.end(),
                                  [&](const Press& p) { return p.fingerId == touch.fingerId; });
        switch (touch.phase) {
            case TouchPhase::Began: {
                // A new Began for a finger still on record replaces the old press, which ends
                // without a click.
                if (press != presses_.end()) {
                    Release(*press);
                    presses_.erase(press);
                }
                Selectable* target = UiRaycaster::Raycast(touch.position).target;
                InputField* focused = InputField::focused();
                if (focused && focused != target) focused->DeactivateInputField();
                if (target) {
                    target->pressed_ = true;
                    presses_.push_back(Press{touch.fingerId, Ref<Selectable>(target)});
                }
                break;
            }
            case TouchPhase::Ended:
            case TouchPhase::Canceled: {
                if (press == presses_.end()) break;
                Selectable* target = press->target.Get();
                // The press leaves presses_ before OnPointerClick runs, so a handler that ends up
                // in ReleaseAll cannot invalidate an iterator still in use here.
                Release(*press);
                presses_.erase(press);
                if (touch.phase == TouchPhase::Canceled || !target) break;
                if (UiRaycaster::Raycast(touch.position).target == target &&
                    target->IsInteractable()) {
                    target->OnPointerClick();
                }
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace br
