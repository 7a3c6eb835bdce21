#pragma once

#include <memory>

namespace br {

class AudioSystem;
class InputSource;
class InputSystem;
class PrefsCommitSystem;
class UiInputSystem;

// The engine systems one run of the game needs, added to the engine in frame order and
// removed again when the run ends.
class EngineServices {
public:
    // Input comes from `input` (not owned; null for none). Sound goes to a null backend.
    explicit EngineServices(InputSource* input);
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    InputSystem& input() { return *input_; }

private:
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<UiInputSystem> ui_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<PrefsCommitSystem> prefs_;
};

}  // namespace br
