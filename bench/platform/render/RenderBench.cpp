// Frame time of the demo street scaled up to about 2,000 renderers at 1280 x 720, and
// start-up to the first drawn frame against an empty SDL2 + GL window. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x720x24" bench_render
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "content/demo/DemoScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"

// Handed to posix_spawn so that the start-up child inherits this process's environment, including
// the display it must open.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Picks the nearest ranked sample without interpolating. The vector is taken by value because
// sorting would otherwise reorder the caller's samples.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // Adding 0.5 before the cast rounds to the nearest index. For 300 frames, 0.99 gives 296.51
    // and so index 296, leaving three slower samples above it; for 7 runs, 0.5 gives index 3, the
    // middle one.
    const auto index =
        static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

br::WindowSettings BenchWindow() {
    br::WindowSettings settings;
    settings.title = "bench_render";
    settings.vsync = false;  // measure the work, not the display's refresh
    settings.resizable = false;
    return settings;
}

void BM_FrameTime(benchmark::State& state) {
    br::Log::SetQuiet(true);
    auto window = br::Window::Open(BenchWindow());
    if (!window) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    br::GlRenderer renderer;
    // The system is built on the renderer and the window, so it is declared after both and
    // destroyed before them.
    br::RenderSystem system(renderer, window.get());
    br::Engine& engine = br::Engine::Get();
    engine.Reset();
    engine.AddSystem(&system);
    br::DemoScene::Options options;
    options.blocks = static_cast<int>(state.range(0));
    options.carsPerBlock = 6;
    const auto scene = br::DemoScene::Build(options);
    for (int i = 0; i < 3; ++i) {  // uploads and shader warm-up
        engine.Frame(1.0f / 60.0f);
        window->SwapBuffers();
    }
    std::vector<double> frames, draws;
    for (auto _ : state) {
        const auto start = Clock::now();
        window->PollEvents();
        engine.Frame(1.0f / 60.0f);
        glFinish();  // llvmpipe draws on other threads; wait for the whole frame
        const auto drawn = Clock::now();
        window->SwapBuffers();
        // This sample includes the buffer swap, while the draw sample below stops at glFinish; the
        // gap between the two medians is roughly the cost of presenting.
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        draws.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
    }
    state.counters["draw_p50_ms"] = Percentile(draws, 0.5);
    state.counters["renderers"] = scene.renderers;
    state.counters["visible"] = renderer.stats().visible;
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["p50_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    // The engine is a singleton that outlives this function, so it must let go of the system
    // before the local goes out of scope.
    engine.RemoveSystem(&system);
    engine.Reset();
}
// The iteration count is fixed so that the percentiles rest on 300 samples on every machine.
BENCHMARK(BM_FrameTime)->Arg(8)->Iterations(300)->Unit(benchmark::kMillisecond);

// Child mode: open, draw one frame, make sure it reached the screen, exit.
int RunStartupChild(const std::string& mode) {
    br::Log::SetQuiet(true);
    if (mode == "empty") {
        SDL_Init(SDL_INIT_VIDEO);
        // SDL reads these attributes when it creates the window and context, so they have to be
        // set first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_Window* window =
            SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (!window) return 1;
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (!context) return 1;
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        glFinish();
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 0;
    }
    auto window = br::Window::Open(BenchWindow());
    if (!window) return 1;
    br::GlRenderer renderer;
    br::RenderSystem system(renderer, window.get());
    br::Engine::Get().AddSystem(&system);
    br::DemoScene::Build();
    br::Engine::Get().Frame(1.0f / 60.0f);
    window->SwapBuffers();
    glFinish();
    br::Engine::Get().RemoveSystem(&system);
    // A frame in which nothing was visible counts as a failure, so a blank scene cannot pass as a
    // fast start.
    return renderer.stats().visible > 0 ? 0 : 1;
}

// Wall time of a whole child process: loading, window, context, scene and first frame.
double TimeChild(const char* self, const char* mode) {
    // posix_spawn wants an argument array of non-const pointers ending in null, hence the casts
    // and the last element.
    std::vector<char*> argv = {const_cast<char*>(self), const_cast<char*>("--startup-child"),
                               const_cast<char*>(mode), nullptr};
    const auto start = Clock::now();
    pid_t pid = -1;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv.data(), environ) != 0) return -1.0;
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1.0;
}

// Filled in by main before the benchmarks run, because a benchmark function receives only its
// state.
std::string selfPath;

void BM_StartupToFirstFrame(benchmark::State& state) {
    const char* mode = state.range(0) == 0 ? "empty" : "demo";
    std::vector<double> runs;
    for (auto _ : state) {
        const double ms = TimeChild(selfPath.c_str(), mode);
        // One failed child abandons the whole benchmark, so no -1 gets into the median.
        if (ms < 0.0) {
            state.SkipWithError("start-up child failed (run under xvfb-run)");
            return;
        }
        runs.push_back(ms);
    }
    state.SetLabel(mode);
    state.counters["median_ms"] = Percentile(runs, 0.5);
}
BENCHMARK(BM_StartupToFirstFrame)->Arg(0)->Arg(1)->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Checked before the benchmark library sees the arguments: a child must draw its frame and
    // exit, not run the benchmarks and spawn children of its own.
    if (argc == 3 && std::strcmp(argv[1], "--startup-child") == 0) return RunStartupChild(argv[2]);
    // A fallback if readlink fails. The link still names this program when the spawned child
    // resolves it, since that happens before the new image is loaded.
    selfPath = "/proc/self/exe";
    char resolved[4096] = {};
    // readlink adds no terminating null, so the string is assigned by the returned length.
    const ssize_t length = readlink("/proc/self/exe", resolved, sizeof(resolved) - 1);
    if (length > 0) selfPath.assign(resolved, static_cast<std::size_t>(length));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
