#include "platform/services/EngineServices.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticRegistry.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputSystem.h"
#include "platform/net/Reachability.h"
#include "platform/net/WebRequestSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PrefsCommitSystem.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sky.h"
#include "platform/render/UiPass.h"
#include "platform/sdk/AdNetworkCalls.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/Application.h"
#include "platform/sdk/WebViewActivity.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiInputSystem.h"

namespace br {
namespace {

// Services alive now: the engine runs one set of systems at a time.
int running = 0;

std::unique_ptr<AudioBackend> MakeAudioBackend(bool device) {
    if (device) return std::make_unique<SdlAudioBackend>();
    return std::make_unique<NullAudioBackend>();
}

// The engine's process-wide state, put back as at launch by every Engine::Reset. What a run
// is started with is not among it (the random seed, offline mode, the package identifier, the
// analytics folder): whoever starts a run sets those.
void RegisterEngineResets() {
    StaticRegistry::RegisterReset("Input", &Input::ResetState);
    StaticRegistry::RegisterReset("InputBindings", &InputBindings::Clear);
    StaticRegistry::RegisterReset("Screen", &Screen::Reset);
    StaticRegistry::RegisterReset("Toast", &Toast::Clear);
    StaticRegistry::RegisterReset("FocusNavigator", &FocusNavigator::Clear);
    StaticRegistry::RegisterReset("SpriteRegistry", &SpriteRegistry::Clear);
    StaticRegistry::RegisterReset("Sky", &Sky::Reset);
    StaticRegistry::RegisterReset("Physics.layerCollisions", &Physics::ResetLayerCollisions);
    StaticRegistry::RegisterReset("AudioListener", [] {
        AudioListener::volume = 1.0f;
        AudioListener::pause = false;
        AudioListener::ResetGroupVolumes();
    });
    // Commits what waits and closes the file; without a store the values live in memory.
    StaticRegistry::RegisterReset("PrefsStore", &PrefsStore::Close);
    StaticRegistry::RegisterReset("Reachability", [] { Reachability::SetOverride(std::nullopt); });
    // What the sandbox services recorded: the ad networks' calls and the analytics events.
    StaticRegistry::RegisterReset("AdNetworkCalls", &AdNetworkCalls::Clear);
    StaticRegistry::RegisterReset("AnalyticsService", &AnalyticsService::Reset);
    // The native side of the app as at launch, and no quit asked for.
    StaticRegistry::RegisterReset("WebViewActivity", &WebViewActivity::Reset);
    StaticRegistry::RegisterReset("Application.quit", &Application::CancelQuit);
}

}  // namespace

EngineServices::EngineServices(InputSource* input, Window* window,
                               std::vector<EngineSystem*> gameSystems, Sound sound)
    : input_(std::make_unique<InputSystem>(input)),
      ui_(std::make_unique<UiInputSystem>()),
      focus_(std::make_unique<FocusNavigator>()),
      web_(std::make_unique<WebRequestSystem>()),
      audio_(std::make_unique<AudioSystem>(
          MakeAudioBackend(window != nullptr && sound == Sound::WithWindow))),
      prefs_(std::make_unique<PrefsCommitSystem>()) {
    BR_ASSERT(running == 0, "a second EngineServices while one runs");
    ++running;
    RegisterEngineResets();
    if (window) {
        renderer_ = std::make_unique<GlRenderer>();
        uiPass_ = std::make_unique<UiPass>();
        renderer_->AddOverlayPass(uiPass_.get());
        render_ = std::make_unique<RenderSystem>(*renderer_, window);
    }
    order_ = {input_.get(),         web_.get(),  ui_.get(), focus_.get(), &TweenSystem::Instance(),
              &PhysicsWorld::Get(), audio_.get()};
    if (render_) order_.push_back(render_.get());
    order_.push_back(prefs_.get());
    for (EngineSystem* system : gameSystems) {
        if (system) order_.push_back(system);
    }
    Engine& engine = Engine::Get();
    for (EngineSystem* system : order_) engine.AddSystem(system);
}

EngineServices::~EngineServices() {
    Engine& engine = Engine::Get();
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) engine.RemoveSystem(*it);
    if (renderer_) renderer_->RemoveOverlayPass(uiPass_.get());
    --running;
}

}  // namespace br
