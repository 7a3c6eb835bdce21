#pragma once

#include <optional>

#include "app/CommandLine.h"
#include "app/ReplayFile.h"

namespace br {

class ReplayPlayback;
class ReplayRecorder;

// Sets the game up (saved data, random seed, network switches, scenes) and runs it in the
// mode the command line asks for.
class GameApp {
public:
    explicit GameApp(LaunchOptions options) : options_(std::move(options)) {}
    // Returns the process exit code.
    int Run();

private:
    bool OpenSavedData();
    // Reads --replay's file and takes the race's level, bus, mode and seed from it. False, with
    // a line naming the file and the fault or the flag that contradicts it, when it cannot.
    bool LoadReplay();
    // What --record's file starts with: the race the command line set up.
    ReplayFile RecordingStart(std::uint64_t seed) const;
    // --record's recorder, which writes its file the moment it stops; null without --record.
    ReplayRecorder* StartRecording(std::optional<ReplayRecorder>& recorder, std::uint64_t seed);
    // Stops the recording if it still runs; false when its file could not be written.
    bool FinishRecording(std::optional<ReplayRecorder>& recorder);
    // Writes --record's file; false, with a line naming the file, when it could not.
    bool SaveRecording(const ReplayFile& recording) const;
    // A line on standard error when the playback went another way than the recording.
    void WarnOfDivergence(const ReplayPlayback& playback) const;
    // The sandbox ad networks start from --ads; in a window a player closes the ads.
    void SetUpAdNetworks();
    // The start-up scene, or a race when the command line names one. False when the race's
    // level files did not load.
    bool EnterFirstScene();
    // The level, bus and mode a race from the command line starts with.
    void SetRaceChoices();
    // False, with a line naming the flag and the scene, when --scene names no scene.
    bool CheckScene() const;
    bool StartsInRace() const;
    void ReportTrackError();
    int RunDriver(std::uint64_t seed);
    int RunHeadless(std::uint64_t seed);
    int RunWindow(std::uint64_t seed);

    LaunchOptions options_;
    std::optional<ReplayFile> replay_;
    bool recordingSaved_ = false;
};

}  // namespace br
