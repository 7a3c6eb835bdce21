#pragma once

#include <cstddef>

#include "app/ReplayFile.h"
#include "app/ReplaySystem.h"

namespace br {

// Plays a recorded race back for --replay: hands the player's bus the recorded input at every
// physics step and presses the recorded buttons in their frames. Nobody else drives the bus.
class ReplayPlayback final : public ReplaySystem {
public:
    explicit ReplayPlayback(const ReplayFile& replay) : replay_(replay) {}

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

    const ReplayFile& replay_;
    std::size_t nextStep_ = 0;
    std::size_t nextEvent_ = 0;
    std::size_t missedSteps_ = 0;
    std::size_t missedEvents_ = 0;
    std::uint32_t levelEndedAt_ = 0;
};

}  // namespace br
