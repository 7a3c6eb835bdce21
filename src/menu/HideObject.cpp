/*
 * Start switches the object off when Menu::isSinglePlayer is false at that moment.
 */
#include "menu/HideObject.h"

#include "menu/Menu.h"
#include "platform/core/GameObject.h"

namespace br {

void HideObject::Start() {
    if (!Menu::isSinglePlayer) gameObject()->SetActive(false);
}

}  // namespace br
