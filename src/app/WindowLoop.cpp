/*
 * Runs one desktop session: the window opens first, then the engine services are built on the
 * window and its input source, then the first scene is entered and frames run until a close or a
 * screenshot. Each turn of the loop polls events, steps the engine, brings the window in line with
 * the `Screen` switch and swaps buffers. The inner block sets the order of teardown: the engine is
 * reset, the services go, and only then the input source and the window.
 */
#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "platform/services/EngineServices.h"
#include "platform/ui/Screen.h"

namespace br {

int WindowLoop::Run(const std::function<void()>& enterFirstScene) {
    // Comes before the settings are filled, so the window already opens in the mode asked for.
    if (options_.fullscreen) Screen::SetFullScreen(*options_.fullscreen);
    WindowSettings settings;
    settings.width = options_.width;
    settings.height = options_.height;
    settings.fullscreen = Screen::fullScreen();
    settings.vsync = options_.vsync;
    std::unique_ptr<Window> window = Window::Open(settings);
    if (!window) return 1;
    Screen::SetResolution(window->width(), window->height());
    window->onResized = [](int width, int height) { Screen::SetResolution(width, height); };

    SdlInputSource input;
    window->onFocusChanged = [this, &input](bool gained) {
        if (gained) return;
        // A key released while another window has the focus may never be reported here, so held
        // keys are let go before the callback runs.
        input.ReleaseAll();
        if (onFocusLost) onFocusLost();
    };
    const Window::EventHandler handleEvent = [&input](const void* event) {
        input.HandleEvent(event);
    };

    int code = 0;
    {
        EngineServices services(&input, window.get(), options_.gameSystems);
        Engine& engine = Engine::Get();
        if (enterFirstScene) enterFirstScene();

        using Clock = std::chrono::steady_clock;
        const Clock::time_point started = Clock::now();
        Clock::time_point last = started;
        bool shownFullscreen = window->fullscreen();
        bool firstFrameShown = false;
        while (!window->quitRequested()) {
            window->PollEvents(handleEvent);
            const Clock::time_point now = Clock::now();
            // The step is capped: after a 0.5 s stall the engine advances 0.1 s, and the remaining
            // 0.4 s is dropped because `last` still moves to `now`.
            const float delta =
                std::min(std::chrono::duration<float>(now - last).count(), MaxFrameDelta);
            last = now;
            engine.Frame(delta);

            // F11 flips the game's own switch; the switch (from the settings page, F11 or the
            // command line) drives the window.
            if (Input::GetKeyDown(KeyCode::F11)) Screen::SetFullScreen(!Screen::fullScreen());
            if (Screen::fullScreen() != shownFullscreen) {
                window->SetFullscreen(Screen::fullScreen());
                shownFullscreen = Screen::fullScreen();
                Screen::SetResolution(window->width(), window->height());
            }

            // `now` was read before this frame was stepped, so a `screenshotAfter` of 0 captures
            // the first frame. The loop ends before that frame is swapped.
            if (!options_.screenshot.empty() &&
                std::chrono::duration<float>(now - started).count() >= options_.screenshotAfter) {
                code = window->SaveScreenshot(options_.screenshot) ? 0 : 1;
                break;
            }
            window->SwapBuffers();
            // Start-up benchmarks wait for this line.
            if (!firstFrameShown) {
                firstFrameShown = true;
                Log::Info("--- first frame drawn");
            }
        }
        // Must stay inside the block, while `services` still exists. Errors are logged but leave
        // the exit code alone.
        if (GlRenderer* renderer = services.renderer()) {
            if (const int errors = renderer->TakeErrorCount(); errors > 0) {
                Log::Errorf("--- {} GL errors in this run", errors);
            }
        }
        // Objects go while the GL context and the systems still exist.
        engine.Reset();
    }
    return code;
}

}  // namespace br
