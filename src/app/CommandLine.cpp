#include "app/CommandLine.h"

#include <iostream>

#include <CLI/CLI.hpp>

namespace br {

std::optional<LaunchOptions> CommandLine::Parse(int argc, char** argv, int& exitCode) {
    LaunchOptions options;
    CLI::App app{"Bus Race: drive a bus through traffic to the finish line", "busrace"};
    app.set_version_flag("--version", std::string("busrace ") + BUSRACE_VERSION);
    app.add_flag("--headless", options.headless, "Run without a window at a fixed time step");
    app.add_option("--data-dir", options.dataDir, "Folder for saved progress");
    app.add_option("--seed", options.seed, "Seed for the random numbers");
    app.add_option("--frames", options.frames, "Frames to run headless")
        ->check(CLI::Range(1, 100000000));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    } catch (const CLI::CallForVersion& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::cerr << "busrace: " << e.what() << " (see --help)\n";
        exitCode = 2;
        return std::nullopt;
    }
    exitCode = 0;
    return options;
}

}  // namespace br
