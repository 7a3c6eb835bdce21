/*
 * Switches its own object off from within its Awake.
 */
#include "state/HiddenAtStart.h"

#include "platform/core/GameObject.h"

namespace br {

void HiddenAtStart::Awake() {
    gameObject()->SetActive(false);
}

}  // namespace br
