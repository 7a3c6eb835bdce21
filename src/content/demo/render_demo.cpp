// Opens a window on the demo street and optionally writes a screenshot after some frames.
//   render_demo [--frames N] [--screenshot FILE] [--sky day|dusk|night] [--blocks N]
//               [--width W] [--height H]
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "content/demo/DemoScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Sky.h"
#include "platform/render/Window.h"
#include "platform/services/EngineServices.h"

// Returns 0 on success, 1 when the window, renderer, screenshot or rendering fails, and 2 for an
// unknown flag.
int main(int argc, char** argv) {
    int frames = 0;  // 0: run until the window closes
    int blocks = 1;
    std::string screenshot;
    br::WindowSettings settings;
    settings.title = "Bus Race render demo";
    int sky = br::Sky::Day;
    // Arguments are read as flag and value pairs, so a last flag without a value is ignored.
    // Numbers go through atoi, which turns text that is not a number into 0.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--frames")
            frames = std::atoi(value.c_str());
        else if (flag == "--screenshot")
            screenshot = value;
        else if (flag == "--blocks")
            blocks = std::atoi(value.c_str());
        else if (flag == "--width")
            settings.width = std::atoi(value.c_str());
        else if (flag == "--height")
            settings.height = std::atoi(value.c_str());
        else if (flag == "--sky")
            sky = value == "night"  ? br::Sky::Night
                  : value == "dusk" ? br::Sky::Dusk
                                    : br::Sky::Day;
        else {
            br::Log::Errorf("unknown flag {}", flag);
            return 2;
        }
    }
    // Saving happens only on the last counted frame, so a screenshot needs a finite count.
    if (!screenshot.empty() && frames <= 0) frames = 3;

    auto window = br::Window::Open(settings);
    if (!window) return 1;
    // Declared after the window it points to, so it is destroyed first.
    br::EngineServices services(nullptr, window.get());
    br::GlRenderer& renderer = *services.renderer();
    if (!renderer.ready()) return 1;
    br::Engine& engine = br::Engine::Get();
    br::Sky::Set(sky);
    br::DemoScene::Options options;
    options.blocks = blocks;
    const auto scene = br::DemoScene::Build(options);
    br::Log::Infof("--- demo scene with {} renderers", scene.renderers);

    int exitCode = 0;
    // Started after the scene is built, so the build time does not end up in the first frame's
    // step.
    auto last = std::chrono::steady_clock::now();
    for (int frame = 1; !window->quitRequested(); ++frame) {
        window->PollEvents();
        const auto now = std::chrono::steady_clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.Frame(dt);
        // Frames count from 1, so a count of 3 stops in the third pass. The screenshot is taken
        // before the swap, after which the back buffer's contents are undefined.
        if (frames > 0 && frame >= frames) {
            const auto& stats = renderer.stats();
            br::Log::Infof("--- frame {}: {} visible, {} culled, {} batches, {} draw calls", frame,
                           stats.visible, stats.culled, stats.batches, stats.drawCalls);
            if (!screenshot.empty() && !window->SaveScreenshot(screenshot)) exitCode = 1;
            if (renderer.TakeErrorCount() > 0) exitCode = 1;
            break;
        }
        window->SwapBuffers();
    }
    // Runs while the services and window still exist; both go only when main returns.
    engine.Reset();
    return exitCode;
}
