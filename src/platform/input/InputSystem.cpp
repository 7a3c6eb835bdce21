/*
 * Each frame, empties its event buffer, polls the source into it if there is one, and latches the
 * result, so edges expire even without a source.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSource.h"

namespace br {

InputSystem::InputSystem(InputSource* source) : source_(source) {
    Input::ResetState();
}

InputSystem::~InputSystem() {
    Input::ResetState();
}

void InputSystem::OnFrameBegin() {
    events_.clear();
    if (source_) source_->Poll(events_);
    Input::Latch(events_, Time::unscaledDeltaTime());
}

}  // namespace br
