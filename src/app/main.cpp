/*
 * Parses the command line, then runs the game or returns the parser's exit code.
 */
#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = br::CommandLine::Parse(argc, argv, exitCode);
    if (!options) return exitCode;
    return br::GameApp(*options).Run();
}
