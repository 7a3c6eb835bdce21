#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "platform/sdk/Application.h"
#include "platform/sdk/WebViewActivity.h"
#include "platform/services/EngineServices.h"
#include "platform/ui/Screen.h"

namespace br {

int WindowLoop::Run(const std::function<void()>& enterFirstScene) {
    if (options_.fullscreen) Screen::SetFullScreen(*options_.fullscreen);
    // Sound comes up first: starting it may start a sound server, which must happen before
    // the work started beside the window's opening runs on threads of its own.
    SdlAudioBackend::StartSubsystem();
    if (options_.beforeWindow) options_.beforeWindow();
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
        // The game quits itself (the exit confirmation's "yes") after committing its progress.
        while (!window->quitRequested() && !Application::quitRequested()) {
            window->PollEvents(handleEvent);
            Clock::time_point now = Clock::now();
            float delta = std::min(std::chrono::duration<float>(now - last).count(), MaxFrameDelta);
            if (options_.fixedFrameDelta > 0.0f) {
                delta = options_.fixedFrameDelta;
                const auto due = last + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<float>(delta));
                if (now < due) {
                    std::this_thread::sleep_until(due);
                    now = Clock::now();
                }
            }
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
        // A closed window is the native side asking the game to quit: it commits what it
        // must keep, as its own "yes" does. A run without the game's receiver just ends.
        if (window->quitRequested() && !Application::quitRequested()) {
            WebViewActivity::SendToGame("ExitApp", "window closed");
        }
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
