/*
 * Unless the display mode is already chosen or the stored flag is set, Awake leaves full screen
 * and has ShowFullScreen re-enter it one second later.
 */
#include "menu/FullScreenController.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Screen.h"
#include "state/PrefKeys.h"

namespace br {

const OperationTable& FullScreenController::Operations() const {
    static const OperationTable table = OperationTable::Of<FullScreenController>(
        {{"ShowFullScreen", &FullScreenController::ShowFullScreen}});
    return table;
}

void FullScreenController::Awake() {
    if (DisplayModeChosen) return;
    if (PrefsStore::GetInt(PrefKeys::EnableFullScreen, 0) != 0) return;
    Screen::SetFullScreen(false);
    Invoke("ShowFullScreen", 1.0f);
}

void FullScreenController::ShowFullScreen() {
    Screen::SetFullScreen(true);
    // Stored only here, so if the program ends within that second, the next launch switches again.
    PrefsStore::SetInt(PrefKeys::EnableFullScreen, 1);
}

}  // namespace br
