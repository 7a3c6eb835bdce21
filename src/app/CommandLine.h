#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace br {

// What the player or a tool asked for on the command line.
struct LaunchOptions {
    enum class Mode { Single, Race };

    bool headless = false;
    bool drive = false;
    bool offline = false;
    bool autoplay = false;
    std::optional<bool> fullscreen;  // unset: the saved choice
    int width = 1280;
    int height = 720;
    // --size was given: the player chose the window.
    bool sizeGiven = false;
    std::string dataDir;
    // The folder of track files (--levels or $BUSRACE_LEVELS); empty: the shipped ones.
    std::string levels;
    // Base address of the configuration server: --config-url, else $BUSRACE_CONFIG_URL.
    std::string configUrl;
    // The sandbox ad networks' settings, KEY=VALUE pairs separated by commas (--ads).
    std::string ads;
    std::optional<std::uint64_t> seed;
    // A level, bus or mode on the command line jumps straight into a race.
    std::optional<int> level;
    std::optional<int> bus;
    std::optional<Mode> mode;
    // Starts the game in this registered scene (--scene); empty: the usual first scene.
    std::string scene;
    // Records the race into this replay file (--record).
    std::string record;
    // Plays this replay file back headless (--replay); level, bus, mode and seed come from it.
    std::string replay;
    std::string screenshot;
    float screenshotAfter = 3.0f;
    // Headless play without the driver stops after this much game time at the latest.
    float maxSeconds = 600.0f;

    bool JumpsIntoRace() const {
        return level || bus || mode || autoplay || !record.empty() || !replay.empty();
    }
};

// Parses the command line. On --help or --version it prints and sets `exitCode` to 0; on a
// wrong flag or value it prints one line naming the flag and sets `exitCode` to 2.
class CommandLine {
public:
    static constexpr int LevelCount = 15;
    static constexpr int BusCount = 7;
    static constexpr const char* LevelsVariable = "BUSRACE_LEVELS";

    static std::optional<LaunchOptions> Parse(int argc, char** argv, int& exitCode);
};

}  // namespace br
