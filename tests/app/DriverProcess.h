#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Runs the real busrace binary with the given flags, feeding `requests` (one JSON per line) to
// its standard input; returns one parsed reply per output line.
struct DriverRun {
    std::vector<nlohmann::json> replies;
    int exitCode = -1;
    std::string stderrText;
};

DriverRun RunDriver(const std::vector<std::string>& requests, const std::string& extraFlags);
// Runs busrace with flags and no input; returns the exit code and captures standard error.
int RunBusrace(const std::string& flags, std::string* stderrText = nullptr);

// A temporary folder removed at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
