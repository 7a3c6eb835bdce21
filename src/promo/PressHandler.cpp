/*
 * Registers OnPress on the object's own button, with a Ref guarding against presses after
 * destruction.
 */
#include "promo/PressHandler.h"

#include "platform/ui/Button.h"

namespace br {

void PressHandler::Start() {
    if (Button* button = GetComponent<Button>()) {
        button->AddListener([self = Ref<PressHandler>(this)] {
            if (self) self->OnPress();
        });
    }
}

}  // namespace br
