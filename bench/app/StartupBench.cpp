// Whole processes timed from their start to their first drawn frame: the game starting into a
// race, against an empty SDL2 + OpenGL 3.3 window in the same run. Each process is started in
// turn, timed until it prints "first frame drawn", then told to quit. The first start of each
// is timed apart: Mesa keeps compiled shaders on disk, so only a first start compiles them.
// Figures are printed, never checked. Needs an X display; for the reference figures run
//
//   taskset -c 0,1 env LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24"
//       build/bench/app/bench_startup [RUNS] [LEVEL]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* FirstFrameLine = "first frame drawn";

// Milliseconds from starting the program to its first-frame line, or a negative number when it
// failed or took longer than ten seconds.
double TimeToFirstFrame(const std::vector<std::string>& command) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1.0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return -1.0;
    }
    double elapsed = -1.0;
    std::string output;
    pollfd wait{pipeEnds[0], POLLIN, 0};
    while (poll(&wait, 1, 10000) > 0) {
        char chunk[4096];
        const ssize_t read = ::read(pipeEnds[0], chunk, sizeof chunk);
        if (read <= 0) break;
        output.append(chunk, static_cast<std::size_t>(read));
        if (output.find(FirstFrameLine) != std::string::npos) {
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    kill(child, SIGTERM);
    // Drain what the child still writes so it never blocks on a full pipe while quitting.
    fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        char chunk[4096];
        while (::read(pipeEnds[0], chunk, sizeof chunk) > 0) {
        }
        usleep(1000);
    }
    close(pipeEnds[0]);
    if (elapsed < 0.0) std::fprintf(stderr, "%s: no first frame\n%s\n", argv[0], output.c_str());
    return elapsed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string level = argc > 2 ? argv[2] : "15";
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string empty = (here / "bench_empty_window").string();
    const std::string game =
        argc > 3 ? argv[3] : (here.parent_path().parent_path() / "busrace").string();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("busrace-startup-" + std::to_string(getpid()));
    std::vector<std::string> gameCommand = {game,       "--windowed", "--size",
                                            "1280x720", "--offline",  "--seed",
                                            "1",        "--data-dir", data.string()};
    if (level != "plain") {
        gameCommand.push_back("--level");
        gameCommand.push_back(level);
    }

    const double emptyFirst = TimeToFirstFrame({empty});
    const double gameFirst = TimeToFirstFrame(gameCommand);
    std::vector<double> emptyTimes;
    std::vector<double> gameTimes;
    for (int i = 0; i < runs; ++i) {
        const double e = TimeToFirstFrame({empty});
        const double g = TimeToFirstFrame(gameCommand);
        if (e < 0.0 || g < 0.0) return 1;
        emptyTimes.push_back(e);
        gameTimes.push_back(g);
    }
    std::filesystem::remove_all(data);
    const double emptyMedian = Median(emptyTimes);
    const double gameMedian = Median(gameTimes);
    std::printf("start-up to the first drawn frame, %s%s, median of %d\n",
                level == "plain" ? "plain start" : "level ", level == "plain" ? "" : level.c_str(),
                runs);
    std::printf("game         %.0f ms (first start %.0f ms)\n", gameMedian, gameFirst);
    std::printf("empty window %.0f ms (first start %.0f ms)\n", emptyMedian, emptyFirst);
    std::printf("ratio        %.2f\n", gameMedian / emptyMedian);
    return 0;
}
