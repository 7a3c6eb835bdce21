// Frame time while racing on level 15 with its traffic (autoplay) in a 1280 x 720 window, or
// on the main menu over the garage stage with "menu" for LEVEL, against an empty SDL2 + GL
// window that only clears and shows each frame, in the same run; and the start-up to the first
// drawn frame within this process against opening that empty window.
// Figures are printed, never checked. Needs an X display; for the reference figures run
//
//   taskset -c 0,1 env LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24"
//       build/bench/app/bench_window_frame [FRAMES] [LEVEL|menu]
#include <epoxy/gl.h>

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

struct Spread {
    double p50 = 0.0, p99 = 0.0, max = 0.0, mean = 0.0;
};

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](double fraction) {
        return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
    };
    double total = 0.0;
    for (double v : values) total += v;
    return {at(0.5), at(0.99), values.back(), total / static_cast<double>(values.size())};
}

struct EmptyWindow {
    double openMs = -1.0;
    Spread frames;
};

// An empty window of the same size: open it and show its first frame, then time frames that
// only clear and show, each finished.
EmptyWindow TimeEmptyWindow(int frames, int width, int height) {
    EmptyWindow result;
    const Clock::time_point start = Clock::now();
    br::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    settings.resizable = false;
    std::unique_ptr<br::Window> window = br::Window::Open(settings);
    if (!window) return result;
    window->SwapBuffers();
    window->ReadPixels();
    result.openMs = Ms(Clock::now() - start);
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point before = Clock::now();
        window->PollEvents();
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window->SwapBuffers();
        glFinish();
        times.push_back(Ms(Clock::now() - before));
    }
    result.frames = SpreadOf(times);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 900;
    const bool menu = argc > 2 && std::string_view(argv[2]) == "menu";
    const int level = argc > 2 && !menu ? std::atoi(argv[2]) : 15;

    br::RaceWindow::Options options;
    options.level = level;
    const EmptyWindow empty = TimeEmptyWindow(frames, options.width, options.height);
    if (empty.openMs < 0.0) {
        std::fprintf(stderr, "no window could be opened\n");
        return 1;
    }

    const Clock::time_point start = Clock::now();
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

    // Frames on a fixed 60 Hz game clock; the time is the real time each takes to draw. Each
    // frame waits until GL has finished it: a software rasteriser may otherwise queue frames,
    // which makes most look cheap and stalls on a few.
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point before = Clock::now();
        race.Frame(1.0f / 60.0f);
        race.window().SwapBuffers();
        glFinish();
        times.push_back(Ms(Clock::now() - before));
    }
    const Spread frame = SpreadOf(times);
    if (menu) {
        std::printf("main menu, %dx%d, %d frames, 3D pass at %.0f%% size\n", options.width,
                    options.height, frames, 100.0 * race.RenderScale());
    } else {
        std::printf("level %d, %dx%d, %d frames, 3D pass at %.0f%% size\n", level, options.width,
                    options.height, frames, 100.0 * race.RenderScale());
    }
    std::printf("frame time   p50 %.2f ms  p99 %.2f ms  max %.2f ms  mean %.2f ms\n", frame.p50,
                frame.p99, frame.max, frame.mean);
    std::printf("empty window p50 %.2f ms  p99 %.2f ms  max %.2f ms  mean %.2f ms\n",
                empty.frames.p50, empty.frames.p99, empty.frames.max, empty.frames.mean);
    std::printf("first frame  %.0f ms in this process (empty window %.0f ms, ratio %.1f)\n",
                firstFrame, empty.openMs, firstFrame / empty.openMs);
    std::printf("GL errors    %d\n", race.TakeGlErrors());
    return 0;
}
