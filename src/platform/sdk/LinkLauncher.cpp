#include "platform/sdk/LinkLauncher.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdk/LinkGuard.h"

extern char** environ;

namespace br {
namespace {

struct LauncherState {
    bool launching = false;
    std::function<void(const std::string&)> observer;
};

LauncherState& State() {
    static LauncherState state;
    return state;
}

#if !(defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34)))
// Without a spawn action that closes the rest, every open descriptor above standard error is
// marked close-on-exec before the spawn.
void MarkDescriptorsCloseOnExec() {
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return;
    const int own = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (*end != '\0' || fd <= STDERR_FILENO || fd == own) continue;
        const int flags = fcntl(static_cast<int>(fd), F_GETFD);
        if (flags >= 0) fcntl(static_cast<int>(fd), F_SETFD, flags | FD_CLOEXEC);
    }
    closedir(dir);
}
#endif

// Starts the program on the address; the child is reaped by a thread of its own, so no
// zombie stays behind and the frame never waits for it.
void Spawn(const std::string& address) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Whatever reads the game's input stays away from it.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#else
    MarkDescriptorsCloseOnExec();
#endif
    // The child starts with no signal blocked and the common ones at their defaults, whatever
    // the game's threads have set.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char> program(LinkLauncher::Program,
                              LinkLauncher::Program + std::strlen(LinkLauncher::Program) + 1);
    std::vector<char> argument(address.c_str(), address.c_str() + address.size() + 1);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, LinkLauncher::Program, &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Errorf("--- the link could not be opened: {} did not start ({})",
                    LinkLauncher::Program, std::strerror(error));
        return;
    }
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

bool LinkLauncher::Open(std::string_view link) {
    const LinkGuard::Verdict verdict = LinkGuard::Check(link);
    if (!verdict) {
        Log::Errorf("--- link refused, {}: \"{}\"", verdict.refusal, LinkGuard::Printable(link));
        return false;
    }
    Log::Infof("--- opening link {}", verdict.address);
    LauncherState& state = State();
    if (state.observer) state.observer(verdict.address);
    if (state.launching) Spawn(verdict.address);
    return true;
}

void LinkLauncher::SetLaunching(bool launching) {
    State().launching = launching;
}

bool LinkLauncher::launching() {
    return State().launching;
}

void LinkLauncher::SetObserver(std::function<void(const std::string&)> observer) {
    State().observer = std::move(observer);
}

}  // namespace br
