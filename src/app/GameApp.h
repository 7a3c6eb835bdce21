#pragma once

#include "app/CommandLine.h"

namespace br {

// Sets the game up (saved data, random seed, network switches, scenes) and runs it in the
// mode the command line asks for.
class GameApp {
public:
    explicit GameApp(LaunchOptions options) : options_(std::move(options)) {}
    // Returns the process exit code.
    int Run();

private:
    bool OpenSavedData();
    // The sandbox ad networks start from --ads; in a window a player closes the ads.
    void SetUpAdNetworks();
    // The start-up scene, or a race when the command line names one. False when the race's
    // level files did not load.
    bool EnterFirstScene();
    // False, with a line naming the flag and the scene, when --scene names no scene.
    bool CheckScene() const;
    bool StartsInRace() const;
    void ReportTrackError();
    int RunDriver();
    int RunHeadless();
    int RunWindow();

    LaunchOptions options_;
};

}  // namespace br
