/*
 * Polls the button beside it on each Update and turns a change of its held state into one call of
 * a named operation on the target.
 */
#include "race/HoldButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace br {

void HoldButton::Reflect(FieldVisitor& v) {
    v.Visit("target", target);
    v.Visit("pressOperation", pressOperation);
    v.Visit("releaseOperation", releaseOperation);
}

void HoldButton::Call(const std::string& operation) {
    Component* receiver = target.Get();
    if (!receiver || operation.empty()) return;
    const OperationTable::Operation* op = receiver->Operations().Find(operation);
    if (op && op->arity == 0) op->invoke(*receiver, {});
}

void HoldButton::Update() {
    const Button* button = GetComponent<Button>();
    // A button that stops being interactable while pressed counts as released, so the release
    // operation still runs.
    const bool down = button && button->IsInteractable() && button->pressed();
    if (down == held_) return;
    held_ = down;
    Call(down ? pressOperation : releaseOperation);
}

// Updates stop once disabled, so a hold in progress has to be ended here.
void HoldButton::OnDisable() {
    if (!held_) return;
    held_ = false;
    Call(releaseOperation);
}

}  // namespace br
