/*
 * Schedules OpenMenuScene by name while a bar displays the same wait; the scheduled call, not the
 * full bar, opens the menu.
 */
#include "scenes/StartupWait.h"

#include <algorithm>

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "state/SceneNames.h"

namespace br {

void StartupWait::Reflect(FieldVisitor& v) {
    v.Visit("waitTime", waitTime);
    v.Visit("bar", bar);
}

const OperationTable& StartupWait::Operations() const {
    static const OperationTable table =
        OperationTable::Of<StartupWait>({{"OpenMenuScene", &StartupWait::OpenMenuScene}});
    return table;
}

void StartupWait::Start() {
    if (Image* fill = bar.Get()) fill->SetFillAmount(0.0f);
    Invoke("OpenMenuScene", waitTime);
}

void StartupWait::Update() {
    shownFor_ += Time::deltaTime();
    if (Image* fill = bar.Get()) {
        fill->SetFillAmount(waitTime > 0.0f ? std::min(1.0f, shownFor_ / waitTime) : 1.0f);
    }
}

void StartupWait::OpenMenuScene() {
    if (menuLoaded_) return;
    // A call that comes before the wait is over drops the pending timed one, and the flag set next
    // turns any repeat into a no-op.
    CancelInvoke("OpenMenuScene");
    menuLoaded_ = true;
    SceneManager::LoadScene(SceneNames::MenuIndex);
}

}  // namespace br
