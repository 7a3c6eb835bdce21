#pragma once

#include <cstddef>
#include <vector>

#include "app/ReplayFile.h"
#include "app/ReplaySystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"

namespace br {

// Plays a recorded race back for --replay: hands the player's bus the recorded input at every
// physics step, presses the recorded buttons in their frames and the recorded keys through
// `source()`, down in their frame and up in the next. Nobody else drives the bus.
class ReplayPlayback final : public ReplaySystem {
public:
    explicit ReplayPlayback(const ReplayFile& replay);

    // The input source the engine's input system must read for the recorded keys.
    ScriptedInput& source() { return keys_; }

    // Presses what happened before the coming frame began; call it between frames, as the
    // script's clicks and the window's focus losses came.
    void BeforeFrame();
    void OnFrameBegin() override;
    void OnFrameEnd() override;

    // Steps the race asked for beyond the recorded ones, and events whose button was not
    // there: both mean the run went another way than the recorded one.
    std::size_t missedSteps() const { return missedSteps_; }
    std::size_t missedEvents() const { return missedEvents_; }
    // Frames run when the level ended (as a recording counts them), or 0 while it has not.
    std::uint32_t levelEndedAt() const { return levelEndedAt_; }

private:
    void OnStep(DriveInput& input) override;
    void Fire(const ReplayFile::Event& event);
    // Queues the keys of frame `frame_` for the input system to see as that frame begins.
    void QueueKeys();

    const ReplayFile& replay_;
    std::size_t nextStep_ = 0;
    std::size_t nextEvent_ = 0;
    std::size_t nextKey_ = 0;
    ScriptedInput keys_;
    std::vector<KeyCode> keysDown_;
    std::size_t missedSteps_ = 0;
    std::size_t missedEvents_ = 0;
    std::uint32_t levelEndedAt_ = 0;
};

}  // namespace br
