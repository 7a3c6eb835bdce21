#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace br {

class EngineServices;
class Window;
class AutoplaySystem;

// The game in a real window for tools, tests and benchmarks: registers the game's scenes,
// opens the window with the engine's services wired, enters the race on a level (or any
// scene) and steps it on a fixed clock. Needs an X display; saved progress stays in memory.
class RaceWindow {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        int level = 1;
        bool race = false;  // a race against an opponent instead of single play
        bool autoplay = true;
        std::uint64_t seed = 1;
    };

    // The window sizes named "WxH" from argv[first] on; 1280x720 and 800x600 when none are.
    static std::vector<std::pair<int, int>> ShotSizes(int argc, char** argv, int first);

    // Opens the window; `open()` says whether it worked (no display, no GL 3.3).
    explicit RaceWindow(const Options& options);
    ~RaceWindow();
    RaceWindow(const RaceWindow&) = delete;
    RaceWindow& operator=(const RaceWindow&) = delete;

    bool open() const { return window_ != nullptr; }
    Window& window() { return *window_; }

    // Loads the race scene for the options' level and mode.
    void EnterRace();
    // Loads a scene by name as it is, such as the menu scene "Menu".
    void EnterScene(const std::string& name);
    // One frame of `delta` seconds drawn into the back buffer (not yet shown).
    void Frame(float delta = 1.0f / 30.0f);
    // Frames until `seconds` of real-clock time have been simulated, each shown.
    void Run(float seconds, float delta = 1.0f / 30.0f);
    // The last drawn frame as RGBA8, rows from the top.
    std::vector<std::uint8_t> Pixels() const;
    bool Save(const std::string& path) const;
    // GL errors seen so far.
    int TakeGlErrors();
    // The share of the window's size the 3D pass is drawn at.
    float RenderScale() const;

private:
    Options options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<EngineServices> services_;
    std::unique_ptr<AutoplaySystem> autoplay_;
};

}  // namespace br
