#include "app/ReplayRecorder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "race/UIManager.h"

namespace br {
namespace {

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* up = object.transform()->parent(); up; up = up->parent()) {
        path = up->gameObject()->name() + "/" + path;
    }
    return path;
}

}  // namespace

ReplayRecorder::ReplayRecorder(ReplayFile start) : replay_(std::move(start)) {
    replay_.build = ReplayFile::ThisBuild();
    Button::pressWatcher = [this](const Button& button) {
        if (!recording_ || !button.gameObject()) return;
        replay_.events.push_back(
            {frame_, ReplayFile::EventKind::Press, PathOf(*button.gameObject())});
    };
}

ReplayRecorder::~ReplayRecorder() {
    Button::pressWatcher = nullptr;
}

void ReplayRecorder::OnFrameBegin() {
    if (recording_) BindPlayerBus();
}

void ReplayRecorder::OnStep(DriveInput& input) {
    if (recording_) replay_.steps.push_back(input);
}

void ReplayRecorder::FocusLost() {
    if (recording_) replay_.events.push_back({frame_, ReplayFile::EventKind::FocusLost, {}});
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
