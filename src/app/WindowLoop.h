#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace br {

class EngineSystem;

// The game in a desktop window: opens the window, wires the real input, sound and drawing
// into the engine and runs frames on the real clock until the window closes.
class WindowLoop {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        // Set from the command line; unset leaves the game's own full-screen switch alone.
        std::optional<bool> fullscreen;
        bool vsync = true;
        // Written this many real seconds after the first frame, then the loop ends.
        std::string screenshot;
        float screenshotAfter = 3.0f;
        // Above zero: every frame steps the game by this much, paced to the real clock (a
        // slow machine plays slower, never differently); zero: frames follow the real clock.
        float fixedFrameDelta = 0.0f;
        // The game's own systems (not owned), run after the engine's.
        std::vector<EngineSystem*> gameSystems;
        // Runs once the audio layer is up, before the window opens: work started here on
        // threads of its own runs beside the opening of the window.
        std::function<void()> beforeWindow;
    };

    // The longest frame the game is stepped by; a stall (dragging the window, a breakpoint)
    // does not turn into one huge physics leap.
    static constexpr float MaxFrameDelta = 0.1f;

    explicit WindowLoop(Options options) : options_(std::move(options)) {}

    // Called when the window loses the focus, after every held key was let go. The game
    // opens its pause page from here while a race runs.
    std::function<void()> onFocusLost;

    // Opens the window, runs `enterFirstScene` once everything is wired, then runs frames.
    // Returns the exit code: 0 after a close or a written screenshot, 1 when no window could
    // be opened or the screenshot could not be written.
    int Run(const std::function<void()>& enterFirstScene);

private:
    Options options_;
};

}  // namespace br
