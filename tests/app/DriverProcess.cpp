/*
 * Starts the game binary as a child process and collects what it answers. RunDriver and RunBusrace
 * build a shell command, wait for it to end and then read its output from files in a temporary
 * folder. LiveDriver forks and keeps two pipes open instead, so requests and replies can alternate
 * until Finish closes the game's input and collects its exit code.
 */
#include "DriverProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int ExitCodeOf(int status) {
    // Real exit codes run from 0 to 255, so -1 cannot be mistaken for one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "busrace-test-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so the pattern must be a writable
    // string.
    path_ = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
    std::filesystem::remove_all(path_);
}

DriverRun RunDriver(const std::vector<std::string>& requests, const std::string& extraFlags) {
    TempFolder io;
    const std::string in = io.path() + "/in.jsonl";
    const std::string out = io.path() + "/out.jsonl";
    const std::string err = io.path() + "/err.txt";
    {
        // The inner block closes the file, which flushes the requests to disk before the game
        // reads them.
        std::ofstream file(in);
        for (const std::string& line : requests) file << line << '\n';
    }
    const std::string command = std::string(BUSRACE_BINARY) + " --drive --offline " + extraFlags +
                                " < " + in + " > " + out + " 2> " + err;
    DriverRun run;
    run.exitCode = ExitCodeOf(std::system(command.c_str()));
    std::ifstream replies(out);
    for (std::string line; std::getline(replies, line);) {
        // With exceptions off, a line that is not JSON becomes a discarded value, so reply indexes
        // still match output lines.
        run.replies.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    run.stderrText = ReadFile(err);
    return run;
}

int RunBusrace(const std::string& flags, std::string* stderrText, std::string* stdoutText) {
    TempFolder io;
    const std::string err = io.path() + "/err.txt";
    const std::string out = stdoutText ? io.path() + "/out.txt" : "/dev/null";
    // Leading NAME=value words set the game's environment.
    std::string environment;
    std::string rest = flags;
    // In "BUSRACE_LEVELS=/no/such/folder" there is no space, so find gives npos, the whole text
    // moves to the environment and the loop ends. In "--ads one.LoadSucceeds=maybe" the space at 5
    // comes before the '=' at 22, so nothing moves. The "--" test keeps a flag written as
    // --name=value out.
    while (rest.find('=') != std::string::npos && rest.find('=') < rest.find(' ') &&
           rest.rfind("--", 0) != 0) {
        const std::size_t space = rest.find(' ');
        environment += rest.substr(0, space) + " ";
        rest = space == std::string::npos ? std::string() : rest.substr(space + 1);
    }
    const std::string command = environment + std::string(BUSRACE_BINARY) + " " + rest +
                                " < /dev/null > " + out + " 2> " + err;
    const int code = ExitCodeOf(std::system(command.c_str()));
    if (stderrText) *stderrText = ReadFile(err);
    if (stdoutText) *stdoutText = ReadFile(out);
    return code;
}

LiveDriver::LiveDriver(const std::string& flags, bool asNobody, bool online) {
    int in[2];
    int out[2];
    // After a failed pipe pid_ stays -1, so Receive gives null and Finish gives -1.
    if (pipe(in) != 0 || pipe(out) != 0) return;
    std::string command =
        std::string(BUSRACE_BINARY) + (online ? " --drive " : " --drive --offline ") + flags;
    if (asNobody && geteuid() == 0) command = "exec runuser -u nobody -- " + command;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 2);
        // If the game kept its copy of in[1], it would never see the end of its input and Finish
        // would wait forever.
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        // With exec the shell is replaced by the command, so pid_ names the launched program and
        // not a shell in front of it.
        if (command.rfind("exec ", 0) != 0) command = "exec " + command;
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit skips the exit handlers and buffered output copied
        // from the test process.
        _exit(127);
    }
    // While the test held out[1], Receive would never see the end of the output.
    close(in[0]);
    close(out[1]);
    toGame_ = in[1];
    fromGame_ = out[0];
    // Writing to an ended game then fails in Send instead of killing the test; the setting holds
    // for the whole test process.
    signal(SIGPIPE, SIG_IGN);
}

LiveDriver::~LiveDriver() {
    if (pid_ > 0) {
        // Killed first, so that Finish cannot wait on a game that keeps running.
        Kill();
        Finish();
    }
    if (fromGame_ >= 0) close(fromGame_);
}

void LiveDriver::Send(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t sent = 0;
    while (sent < text.size()) {
        // write may take only part of the text, so the loop continues from there. On an error Send
        // returns silently, and the caller learns of an ended game from Receive.
        const ssize_t n = write(toGame_, text.data() + sent, text.size() - sent);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

nlohmann::json LiveDriver::Receive() {
    for (;;) {
        // A read can bring several lines or half of one. After {"a":1}, a newline and {"b, the
        // first reply is returned and {"b waits in pending_ for the next call.
        const std::size_t newline = pending_.find('\n');
        if (newline != std::string::npos) {
            const std::string line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            return nlohmann::json::parse(line, nullptr, false);
        }
        char buffer[4096];
        const ssize_t n = read(fromGame_, buffer, sizeof buffer);
        if (n <= 0) return nullptr;
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

void LiveDriver::Kill() {
    // The guard matters: kill with pid -1 would signal every process the test may signal.
    if (pid_ > 0) kill(pid_, SIGKILL);
}

int LiveDriver::Finish() {
    if (toGame_ >= 0) {
        close(toGame_);
        toGame_ = -1;
    }
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    // Forgets the collected process, so a second Finish returns -1 and the destructor cannot
    // signal a reused pid.
    pid_ = -1;
    return ExitCodeOf(status);
}
