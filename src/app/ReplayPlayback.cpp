#include "app/ReplayPlayback.h"

#include <nlohmann/json.hpp>

#include "app/DriverTarget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "race/UIManager.h"

namespace br {

void ReplayPlayback::OnFrameBegin() {
    BindPlayerBus();
    while (nextEvent_ < replay_.events.size() && replay_.events[nextEvent_].frame <= frame_) {
        Fire(replay_.events[nextEvent_]);
        ++nextEvent_;
    }
}

void ReplayPlayback::OnFrameEnd() {
    ++frame_;
    const UIManager* pages = UIManager::Obj.Get();
    if (levelEndedAt_ == 0 && pages && pages->LevelOver()) levelEndedAt_ = frame_;
}

void ReplayPlayback::OnStep(DriveInput& input) {
    if (nextStep_ < replay_.steps.size()) {
        input = replay_.steps[nextStep_++];
        return;
    }
    // Past the recording's end (the result page paying out) the bus rolls with no input.
    input = DriveInput{};
    if (frame_ < replay_.frameCount) ++missedSteps_;
}

void ReplayPlayback::Fire(const ReplayFile::Event& event) {
    if (event.kind == ReplayFile::EventKind::FocusLost) {
        if (UIManager* pages = UIManager::Obj.Get()) pages->PauseOnFocusLoss();
        return;
    }
    // A path may also name a page's template or a closed page; the one that takes the press
    // is the one the player saw.
    for (int index = 0;; ++index) {
        const DriverTarget::Result target =
            DriverTarget::Resolve(nlohmann::json{{"path", event.path}, {"index", index}});
        if (!target.object) break;
        Button* button = target.object->GetComponent<Button>();
        if (button && button->Press()) return;
    }
    {
        ++missedEvents_;
        Log::Errorf("--- replay: frame {}: the button \"{}\" could not be pressed", event.frame,
                    event.path);
    }
}

}  // namespace br
