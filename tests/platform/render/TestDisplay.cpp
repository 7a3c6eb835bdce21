/*
 * Makes sure an X display is there for a test, using the session's own or starting a private Xvfb.
 * The constructor runs the server with the write end of a pipe, reads the display number it
 * reports and puts that in DISPLAY, where later window code finds it. On failure it leaves a
 * reason instead of throwing. The destructor undoes only what the constructor started.
 */
#include "TestDisplay.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Returns the first executable match in PATH order, or an empty string when there is none. Empty
// entries in PATH are skipped.
std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string paths = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= paths.size()) {
        const std::size_t end = paths.find(':', start);
        // For the last entry end is npos, which substr takes as the rest of the string.
        const std::string dir = paths.substr(start, end == std::string::npos ? end : end - start);
        const std::filesystem::path candidate = std::filesystem::path(dir) / program;
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

}  // namespace

TestDisplay::TestDisplay() {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) {
        available_ = true;
        return;
    }
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) {
        reason_ = "no DISPLAY and no Xvfb on PATH (install xvfb to run the window tests)";
        return;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        reason_ = "no pipe for Xvfb";
        return;
    }
    // Xvfb picks a free display number and writes it to the pipe once it accepts clients.
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {xvfb, "-displayfd",  fd,          "-screen",
                                     "0",  "1280x720x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must stay unchanged until the server is
    // spawned.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, xvfb.c_str(), nullptr, nullptr, argv.data(), environ);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        reason_ = "Xvfb could not be started";
        return;
    }
    // Stored before the wait, so that the destructor also stops a server that never reports its
    // display.
    serverPid_ = pid;
    std::string number;
    pollfd waiting{fds[0], POLLIN, 0};
    // Reads one byte at a time up to the newline, so "99" and a newline become ":99". The parent
    // has closed its write end, so a server that dies ends the loop through a failed read. The 10
    // s limit applies to each wait.
    while (::poll(&waiting, 1, 10000) > 0) {
        char c = 0;
        if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
        number.push_back(c);
    }
    ::close(fds[0]);
    if (number.empty()) {
        reason_ = "Xvfb did not report a display within 10 s";
        return;
    }
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    available_ = true;
}

TestDisplay::~TestDisplay() {
    if (serverPid_ > 0) {
        ::kill(serverPid_, SIGTERM);
        // Waiting reaps the child. DISPLAY is then removed, so that a later TestDisplay starts a
        // new server and does not take the stopped one for the session's.
        int status = 0;
        ::waitpid(serverPid_, &status, 0);
        ::unsetenv("DISPLAY");
    }
}
