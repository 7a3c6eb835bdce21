#pragma once

#include <functional>

#include "app/ReplayFile.h"
#include "app/ReplaySystem.h"

namespace br {

// Records a race for --record: the input of each physics step of the player's bus (whoever
// drives it: keys, pad, on-screen controls or the autopilot), the presses of the race's
// buttons, the keys the race reads itself and the window's focus losses, by frame. It stops in the frame the level ends (or
// at ReplayFile::MaxFrames); a run played on fixed 1/60 s frames replays it exactly.
class ReplayRecorder final : public ReplaySystem {
public:
    // `start` holds what the race was started with; the recorder fills in the rest.
    explicit ReplayRecorder(ReplayFile start);
    ~ReplayRecorder() override;

    void OnFrameBegin() override;
    void OnFrameEnd() override;
    void FocusLost();
    // Ends the recording here, if it is still running.
    void Stop();

    // Called once, in the frame the recording stops.
    std::function<void()> onStopped;

    bool recording() const { return recording_; }
    const ReplayFile& replay() const { return replay_; }

private:
    void OnStep(DriveInput& input) override;
    void RecordKeys();

    ReplayFile replay_;
    bool recording_ = true;
    bool raceSeen_ = false;
};

}  // namespace br
