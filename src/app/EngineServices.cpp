#include "app/EngineServices.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PrefsCommitSystem.h"
#include "platform/ui/UiInputSystem.h"

namespace br {

EngineServices::EngineServices(InputSource* input)
    : input_(std::make_unique<InputSystem>(input)),
      ui_(std::make_unique<UiInputSystem>()),
      audio_(std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>())),
      prefs_(std::make_unique<PrefsCommitSystem>()) {
    Engine& engine = Engine::Get();
    engine.AddSystem(input_.get());
    engine.AddSystem(ui_.get());
    engine.AddSystem(audio_.get());
    engine.AddSystem(prefs_.get());
}

EngineServices::~EngineServices() {
    Engine& engine = Engine::Get();
    engine.RemoveSystem(prefs_.get());
    engine.RemoveSystem(audio_.get());
    engine.RemoveSystem(ui_.get());
    engine.RemoveSystem(input_.get());
}

}  // namespace br
