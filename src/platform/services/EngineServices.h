#pragma once

#include <memory>
#include <vector>

namespace br {

class AudioSystem;
class EngineSystem;
class FocusNavigator;
class GlRenderer;
class InputSource;
class InputSystem;
class PrefsCommitSystem;
class RenderSystem;
class UiInputSystem;
class UiPass;
class WebRequestSystem;
class Window;

// Every engine system one run needs, added to the engine in frame order and removed again
// when the run ends. The game, the tests and the benchmarks all start the engine through it;
// one runs at a time.
//
// Frame order, each system at its own points of the frame:
//   frame begin   InputSystem      latches this frame's keys, pointer and touches
//                 WebRequestSystem delivers finished web requests
//                 UiInputSystem    routes presses to the interface
//                 FocusNavigator   moves and presses the keyboard and gamepad focus
//                 TweenSystem      moves animations on by this frame's time
//   fixed steps   PhysicsWorld     steps the world after every FixedUpdate
//   render        AudioSystem      mixes the enabled sound sources
//                 RenderSystem     draws the scene and the interface (with a window)
//   frame end     PrefsCommitSystem commits the saved values the frame changed
// The game's own systems follow, in the order given.
class EngineServices {
public:
    // Where sound goes: to the audio device when there is a window, or nowhere.
    enum class Sound { WithWindow, Silent };

    // Input comes from `input` (not owned; null for none). Without a window, sound goes to a
    // null backend and nothing is drawn. With one (its GL context current, outliving this),
    // the scene and interface are drawn into it and sound goes to the audio device unless
    // `sound` is Silent. `gameSystems` (not owned) run after the engine's own at each point of
    // the frame.
    explicit EngineServices(InputSource* input, Window* window = nullptr,
                            std::vector<EngineSystem*> gameSystems = {},
                            Sound sound = Sound::WithWindow);
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    InputSystem& input() { return *input_; }
    AudioSystem& audio() { return *audio_; }
    // Null without a window.
    GlRenderer* renderer() { return renderer_.get(); }
    UiPass* uiPass() { return uiPass_.get(); }
    // The systems in the order the engine runs them.
    const std::vector<EngineSystem*>& systems() const { return order_; }

private:
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<UiInputSystem> ui_;
    std::unique_ptr<FocusNavigator> focus_;
    std::unique_ptr<WebRequestSystem> web_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<UiPass> uiPass_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<PrefsCommitSystem> prefs_;
    std::vector<EngineSystem*> order_;
};

}  // namespace br
