#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace br {

// What the player or a tool asked for on the command line.
struct LaunchOptions {
    bool headless = false;
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    int frames = 600;
};

// Parses the command line. On --help or --version it prints and sets `exitCode` to 0; on a
// wrong flag or value it prints one line naming the flag and sets `exitCode` to 2.
class CommandLine {
public:
    static std::optional<LaunchOptions> Parse(int argc, char** argv, int& exitCode);
};

}  // namespace br
