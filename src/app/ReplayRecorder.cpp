#include "app/ReplayRecorder.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Button.h"
#include "race/UIManager.h"
#include "state/ControlBindings.h"

namespace br {

ReplayRecorder::ReplayRecorder(ReplayFile start) : replay_(std::move(start)) {
    replay_.build = ReplayFile::ThisBuild();
    Button::pressWatcher = [this](const Button& button) {
        if (!recording_ || !button.gameObject()) return;
        replay_.events.push_back({frame_, ReplayFile::EventKind::Press, button.gameObject()->Path(),
                                  !Engine::Get().inFrame()});
    };
}

ReplayRecorder::~ReplayRecorder() {
    Button::pressWatcher = nullptr;
}

void ReplayRecorder::OnFrameBegin() {
    if (!recording_) return;
    BindPlayerBus();
    RecordKeys();
}

void ReplayRecorder::RecordKeys() {
    // The pause action is kept as its default key: a replay plays on the default bindings,
    // whatever key the player gave it.
    if (ControlBindings::Down(ControlBindings::Pause)) {
        for (const ControlBindings::Action& action : ControlBindings::Defaults()) {
            if (action.name != ControlBindings::Pause) continue;
            replay_.events.push_back(
                {frame_, ReplayFile::EventKind::Key, std::string(KeyCodeName(action.key))});
        }
    }
    // The development keys that start every traffic car and drop a marker change the race too.
    for (const KeyCode key : {KeyCode::Space, KeyCode::Z}) {
        if (Input::GetKeyDown(key)) {
            replay_.events.push_back(
                {frame_, ReplayFile::EventKind::Key, std::string(KeyCodeName(key))});
        }
    }
}

void ReplayRecorder::OnStep(DriveInput& input) {
    if (recording_) replay_.steps.push_back(input);
}

void ReplayRecorder::FocusLost() {
    if (recording_) {
        replay_.events.push_back(
            {frame_, ReplayFile::EventKind::FocusLost, {}, !Engine::Get().inFrame()});
    }
}

void ReplayRecorder::OnFrameEnd() {
    if (!recording_) return;
    replay_.frameCount = ++frame_;
    const UIManager* pages = UIManager::Obj.Get();
    raceSeen_ = raceSeen_ || pages;
    // The outcome is what a replay must reach; what follows it is the menus'.
    if (pages && pages->LevelOver()) {
        replay_.levelEnded = true;
        Stop();
    } else if (raceSeen_ && !pages) {
        Stop();
    } else if (frame_ >= ReplayFile::MaxFrames) {
        Log::Errorf("--- the recording stops after {} frames, the most a replay holds", frame_);
        Stop();
    }
}

void ReplayRecorder::Stop() {
    if (!recording_) return;
    recording_ = false;
    UnbindPlayerBus();
    if (onStopped) onStopped();
}

}  // namespace br
