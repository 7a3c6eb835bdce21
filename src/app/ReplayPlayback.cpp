#include "app/ReplayPlayback.h"

#include <nlohmann/json.hpp>

#include "app/DriverTarget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "race/UIManager.h"

namespace br {

ReplayPlayback::ReplayPlayback(const ReplayFile& replay) : replay_(replay) {
    QueueKeys();
}

void ReplayPlayback::QueueKeys() {
    for (const KeyCode key : keysDown_) keys_.ReleaseKey(key);
    keysDown_.clear();
    const std::vector<ReplayFile::Event>& events = replay_.events;
    for (; nextKey_ < events.size() && events[nextKey_].frame <= frame_; ++nextKey_) {
        if (events[nextKey_].kind != ReplayFile::EventKind::Key) continue;
        const KeyCode key = KeyCodeFromName(events[nextKey_].path);
        keys_.PressKey(key);
        keysDown_.push_back(key);
    }
}

void ReplayPlayback::BeforeFrame() {
    while (nextEvent_ < replay_.events.size() && replay_.events[nextEvent_].frame <= frame_ &&
           replay_.events[nextEvent_].beforeFrame) {
        Fire(replay_.events[nextEvent_]);
        ++nextEvent_;
    }
}

void ReplayPlayback::OnFrameBegin() {
    BindPlayerBus();
    // The frame's own presses, as its input gave them.
    while (nextEvent_ < replay_.events.size() && replay_.events[nextEvent_].frame <= frame_) {
        Fire(replay_.events[nextEvent_]);
        ++nextEvent_;
    }
}

void ReplayPlayback::OnFrameEnd() {
    ++frame_;
    QueueKeys();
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
    // Keys reach the frame through the input system, queued the frame before.
    if (event.kind == ReplayFile::EventKind::Key) return;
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
    ++missedEvents_;
    Log::Errorf("--- replay: frame {}: the button \"{}\" could not be pressed", event.frame,
                event.path);
}

}  // namespace br
