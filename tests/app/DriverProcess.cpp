#include "DriverProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "busrace-test-XXXXXX").string();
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
        std::ofstream file(in);
        for (const std::string& line : requests) file << line << '\n';
    }
    const std::string command = std::string(BUSRACE_BINARY) + " --drive --offline " + extraFlags +
                                " < " + in + " > " + out + " 2> " + err;
    DriverRun run;
    run.exitCode = ExitCodeOf(std::system(command.c_str()));
    std::ifstream replies(out);
    for (std::string line; std::getline(replies, line);) {
        run.replies.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    run.stderrText = ReadFile(err);
    return run;
}

int RunBusrace(const std::string& flags, std::string* stderrText) {
    TempFolder io;
    const std::string err = io.path() + "/err.txt";
    const std::string command =
        std::string(BUSRACE_BINARY) + " " + flags + " < /dev/null > /dev/null 2> " + err;
    const int code = ExitCodeOf(std::system(command.c_str()));
    if (stderrText) *stderrText = ReadFile(err);
    return code;
}
