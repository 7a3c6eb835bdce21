/*
 * Brings the engine up around one window, steps it, and takes it down again. The constructor
 * resets the engine, seeds the random generator, registers statics and scenes, then opens the
 * window and builds the services on top of it. A caller checks open(), enters a scene, and then
 * advances it with Frame or Run before reading the picture. Engine, Screen, SoundBank and the menu
 * settings are reached statically, so instances share them and should follow one another, not
 * overlap.
 */
#include "RaceWindow.h"

#include <cstdio>

#include "app/AutoplaySystem.h"
#include "content/SoundBank.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "platform/services/EngineServices.h"
#include "platform/ui/Screen.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStatics.h"
#include "state/SceneNames.h"

namespace br {

std::vector<std::pair<int, int>> RaceWindow::ShotSizes(int argc, char** argv, int first) {
    std::vector<std::pair<int, int>> sizes;
    for (int i = first; i < argc; ++i) {
        int w = 0;
        int h = 0;
        // Both numbers must be read and be positive: "640x360" gives {640, 360}, while "640" and
        // "0x360" are passed over without a message. Text after the second number is ignored by
        // sscanf.
        if (std::sscanf(argv[i], "%dx%d", &w, &h) == 2 && w > 0 && h > 0) sizes.emplace_back(w, h);
    }
    if (sizes.empty()) sizes = {{1280, 720}, {800, 600}};
    return sizes;
}

RaceWindow::RaceWindow(const Options& options) : options_(options) {
    Engine::Get().Reset();
    Random::InitState(options_.seed);
    GameStatics::RegisterAll();
    GameScenes::RegisterAll();
    WindowSettings settings;
    settings.width = options_.width;
    settings.height = options_.height;
    settings.vsync = false;
    settings.resizable = false;
    window_ = Window::Open(settings);
    // After a failed open, services_ and autoplay_ stay null and no clips are loaded. RenderScale
    // and TakeGlErrors allow for that, but the stepping and picture methods dereference window_,
    // so they need open() to be true.
    if (!window_) return;
    Screen::SetResolution(window_->width(), window_->height());
    autoplay_ = std::make_unique<AutoplaySystem>();
    std::vector<EngineSystem*> gameSystems;
    // The services get only a raw pointer; autoplay_ keeps the ownership. Without the option the
    // system exists but is never handed over, so it does not play.
    if (options_.autoplay) gameSystems.push_back(autoplay_.get());
    services_ = std::make_unique<EngineServices>(nullptr, window_.get(), gameSystems);
    // As the game does: clips are made on other threads only once the window and the audio
    // device are open, for opening them may fork a helper process.
    SoundBank::Load();
}

RaceWindow::~RaceWindow() {
    // Objects go while the GL context and the systems still exist.
    Engine::Get().Reset();
    // The services were given a raw pointer to the window, so they go before it. autoplay_ is a
    // member and is destroyed after this body, which keeps it alive for as long as the services
    // may use it.
    services_.reset();
    window_.reset();
    SoundBank::Unload();
}

void RaceWindow::EnterRace() {
    // Level and mode travel to the scene through statics, so both are set before the load.
    Menu::isSinglePlayer = !options_.race;
    LevelSelectionPage::CurrentLevel = options_.level;
    Engine::Get().LoadSceneNow(SceneNames::Race);
}

void RaceWindow::EnterScene(const std::string& name) {
    Engine::Get().LoadSceneNow(name);
}

void RaceWindow::Frame(float delta) {
    window_->PollEvents();
    Engine::Get().Frame(delta);
}

void RaceWindow::Run(float seconds, float delta) {
    // With seconds = 1 and delta = 0.25 this shows four frames, at t = 0, 0.25, 0.5 and 0.75.
    // delta must be above zero, or the loop does not end.
    for (float t = 0.0f; t < seconds; t += delta) {
        Frame(delta);
        window_->SwapBuffers();
    }
    // One more frame is drawn and not swapped, because the back buffer is undefined after a swap
    // and Pixels or Save may follow. The simulated time is therefore one delta longer than the
    // loop's.
    Frame(delta);
}

std::vector<std::uint8_t> RaceWindow::Pixels() const {
    return window_->ReadPixels();
}

bool RaceWindow::Save(const std::string& path) const {
    return window_->SaveScreenshot(path);
}

float RaceWindow::RenderScale() const {
    const GlRenderer* renderer = services_ ? services_->renderer() : nullptr;
    return renderer ? renderer->renderScale() : 0.0f;
}

int RaceWindow::TakeGlErrors() {
    GlRenderer* renderer = services_ ? services_->renderer() : nullptr;
    return renderer ? renderer->TakeErrorCount() : 0;
}

}  // namespace br
