/*
 * Builds the engine systems for one run, registers them with the global Engine, and takes them out
 * again on destruction. The Engine is handed raw pointers while this object keeps ownership, so it
 * must live for as long as the systems are in use.
 */
#include "app/EngineServices.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/net/WebRequestSystem.h"
#include "platform/prefs/PrefsCommitSystem.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/UiPass.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UiInputSystem.h"

namespace br {
namespace {

std::unique_ptr<AudioBackend> MakeAudioBackend(bool device) {
    if (device) return std::make_unique<SdlAudioBackend>();
    return std::make_unique<NullAudioBackend>();
}

}  // namespace

EngineServices::EngineServices(InputSource* input, Window* window)
    : input_(std::make_unique<InputSystem>(input)),
      requests_(std::make_unique<WebRequestSystem>()),
      ui_(std::make_unique<UiInputSystem>()),
      focus_(std::make_unique<FocusNavigator>()),
      audio_(std::make_unique<AudioSystem>(MakeAudioBackend(window != nullptr))),
      prefs_(std::make_unique<PrefsCommitSystem>()) {
    // The window decides both sound and drawing: without one, these three pointers stay null and
    // later code must test for that.
    if (window) {
        renderer_ = std::make_unique<GlRenderer>();
        uiPass_ = std::make_unique<UiPass>();
        renderer_->AddOverlayPass(uiPass_.get());
        render_ = std::make_unique<RenderSystem>(*renderer_, window);
    }
    // Registration order is the frame order, so moving a line changes which system runs first.
    Engine& engine = Engine::Get();
    engine.AddSystem(input_.get());
    engine.AddSystem(requests_.get());
    engine.AddSystem(ui_.get());
    engine.AddSystem(focus_.get());
    engine.AddSystem(audio_.get());
    if (render_) engine.AddSystem(render_.get());
    engine.AddSystem(prefs_.get());
}

// Runs before the members are destroyed, so the Engine and the renderer drop their raw pointers
// while the objects still exist. Systems leave in the reverse of the order they joined.
EngineServices::~EngineServices() {
    Engine& engine = Engine::Get();
    engine.RemoveSystem(prefs_.get());
    if (render_) engine.RemoveSystem(render_.get());
    engine.RemoveSystem(audio_.get());
    engine.RemoveSystem(focus_.get());
    engine.RemoveSystem(ui_.get());
    engine.RemoveSystem(requests_.get());
    engine.RemoveSystem(input_.get());
    if (renderer_) renderer_->RemoveOverlayPass(uiPass_.get());
}

}  // namespace br
