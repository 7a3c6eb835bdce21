#pragma once

namespace br {

class BestRunRecorder;
class MenuUi;
class Transform;

// The best run's parts of two scenes: in the race the run recorder and, for a single-player
// level, the ghost bus it may show; on the settings page the ghost switch.
class GhostBuilder {
public:
    // How much of the bus's colour the ghost lets through, added over what lies behind it.
    static constexpr float GhostAlpha = 0.35f;

    // The recorder, and the ghost as a translucent copy of the chosen bus's look (inactive).
    static BestRunRecorder* BuildRace();
    // One row at the bottom of the settings page's box, which grows to hold it.
    static void BuildSettingsRow(const MenuUi& ui, Transform* box);

    GhostBuilder() = delete;
};

}  // namespace br
