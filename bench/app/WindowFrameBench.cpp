// Frame time while racing on level 15 with its traffic (autoplay) in a 1280 x 720 window, or
// on the main menu over the garage stage with "menu" for LEVEL, and start-up to the first
// drawn frame against an empty SDL2 + GL window in the same run.
// Figures are printed, never checked. Needs an X display; for the reference figures run
//
//   taskset -c 0,1 env LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24"
//       build/bench/app/bench_window_frame [FRAMES] [LEVEL|menu]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "RaceWindow.h"
#include "platform/render/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

// An empty window: open, clear, show, and read one frame back so the drawing is done.
double EmptyWindowMs() {
    const Clock::time_point start = Clock::now();
    br::WindowSettings settings;
    settings.vsync = false;
    settings.resizable = false;
    std::unique_ptr<br::Window> window = br::Window::Open(settings);
    if (!window) return -1.0;
    window->SwapBuffers();
    window->ReadPixels();
    return Ms(Clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 900;
    const bool menu = argc > 2 && std::string_view(argv[2]) == "menu";
    const int level = argc > 2 && !menu ? std::atoi(argv[2]) : 15;

    const double empty = EmptyWindowMs();
    if (empty < 0.0) {
        std::fprintf(stderr, "no window could be opened\n");
        return 1;
    }

    const Clock::time_point start = Clock::now();
    br::RaceWindow::Options options;
    options.level = level;
    br::RaceWindow race(options);
    if (!race.open()) return 1;
    if (menu) {
        race.EnterScene("Menu");
    } else {
        race.EnterRace();
    }
    race.Frame(1.0f / 60.0f);
    race.window().SwapBuffers();
    race.Pixels();
    const double firstFrame = Ms(Clock::now() - start);

    // Frames on a fixed 60 Hz game clock; the time is the real time each takes to draw.
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point before = Clock::now();
        race.Frame(1.0f / 60.0f);
        race.window().SwapBuffers();
        times.push_back(Ms(Clock::now() - before));
    }
    double total = 0.0;
    for (double t : times) total += t;
    if (menu) {
        std::printf("main menu, %dx%d, %d frames\n", options.width, options.height, frames);
    } else {
        std::printf("level %d, %dx%d, %d frames\n", level, options.width, options.height, frames);
    }
    std::printf("frame time   p50 %.2f ms  p99 %.2f ms  max %.2f ms  mean %.2f ms\n",
                Percentile(times, 0.5), Percentile(times, 0.99), Percentile(times, 1.0),
                total / frames);
    std::printf("first frame  %.0f ms (empty SDL2 + GL window %.0f ms, ratio %.1f)\n", firstFrame,
                empty, firstFrame / empty);
    std::printf("GL errors    %d\n", race.TakeGlErrors());
    return 0;
}
