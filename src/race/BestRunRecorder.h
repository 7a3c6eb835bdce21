#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "race/GhostRecording.h"

namespace br {

class GhostCar;

// Times a single-player run and records the bus's pose at 20 Hz of game time. When the level
// completes it offers the time as the level's best, and a new best keeps the recording as the
// level's ghost. At the start it shows the stored ghost, when there is one and the player
// wants it. It only reads the race, so the race runs the same with or without it.
class BestRunRecorder final : public Component {
    BR_COMPONENT(BestRunRecorder)

public:
    static inline Ref<BestRunRecorder> Obj;

    // The translucent bus that replays the stored ghost; inactive until it does.
    Ref<GhostCar> Ghost;

    // What the finish made of the run.
    struct Finish {
        int hundredths = 0;
        // The best before this run; empty when there was none.
        std::optional<int> previousBest;
        bool newBest = false;
    };

    void Reflect(FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Game time since the run started; the pause page and ads stop it with the game.
    double RunTime() const;
    // The level is complete: offers the time and, on a new best, saves the ghost. Once per run;
    // a second call gives the first call's result.
    Finish CompleteRun();
    const GhostRecording& recording() const { return recording_; }
    bool recordingRun() const { return recordingRun_; }

private:
    void ShowStoredGhost();
    void TakeSample();

    double startTime_ = 0.0;
    bool recordingRun_ = false;
    std::optional<Finish> finish_;
    GhostRecording recording_;
    // The pose of the previous frame, to place a sample that falls between two frames.
    GhostPose lastPose_;
    double lastTime_ = 0.0;
    bool hasLast_ = false;
};

}  // namespace br
