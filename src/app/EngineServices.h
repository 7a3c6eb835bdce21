#pragma once

#include <memory>

namespace br {

class AudioSystem;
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

// The engine systems one run of the game needs, added to the engine in frame order and
// removed again when the run ends.
class EngineServices {
public:
    // Input comes from `input` (not owned; null for none). Without a window, sound goes to a
    // null backend and nothing is drawn. With one (its GL context current, outliving this),
    // sound goes to the audio device and the scene and interface are drawn into it.
    explicit EngineServices(InputSource* input, Window* window = nullptr);
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    InputSystem& input() { return *input_; }
    // Null without a window.
    GlRenderer* renderer() { return renderer_.get(); }

private:
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<WebRequestSystem> requests_;
    std::unique_ptr<UiInputSystem> ui_;
    std::unique_ptr<FocusNavigator> focus_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<UiPass> uiPass_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<PrefsCommitSystem> prefs_;
};

}  // namespace br
