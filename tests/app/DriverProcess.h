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
// Runs busrace with flags and no input; returns the exit code and captures standard error
// (and standard output when asked).
int RunBusrace(const std::string& flags, std::string* stderrText = nullptr,
               std::string* stdoutText = nullptr);

// A temporary folder removed at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The real busrace binary answering the driver's requests one at a time over pipes, so a test
// can act between them (hold a lock, kill the process).
class LiveDriver {
public:
    // With asNobody set and the test running as root, the game runs as user "nobody", so that
    // file permissions apply to it. It runs --offline unless `online` is set.
    explicit LiveDriver(const std::string& flags, bool asNobody = false, bool online = false);
    ~LiveDriver();
    LiveDriver(const LiveDriver&) = delete;
    LiveDriver& operator=(const LiveDriver&) = delete;

    // Sends one line without waiting for its reply.
    void Send(const std::string& line);
    // The next reply; null once the process has ended.
    nlohmann::json Receive();
    nlohmann::json Request(const std::string& line) {
        Send(line);
        return Receive();
    }
    void Kill();
    // Closes the game's input and waits for it; returns the exit code, or -1 after a signal.
    int Finish();

private:
    int pid_ = -1;
    int toGame_ = -1;
    int fromGame_ = -1;
    std::string pending_;
};
