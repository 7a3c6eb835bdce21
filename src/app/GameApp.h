#pragma once

#include "app/CommandLine.h"

namespace br {

// Sets the game up (saved data, random seed, scenes) and runs it.
class GameApp {
public:
    explicit GameApp(LaunchOptions options) : options_(std::move(options)) {}
    // Returns the process exit code.
    int Run();

private:
    bool OpenSavedData();
    int RunHeadless();

    LaunchOptions options_;
};

}  // namespace br
