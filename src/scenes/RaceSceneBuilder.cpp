#include "scenes/RaceSceneBuilder.h"

#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ads/AdManager.h"
#include "content/ClipNames.h"
#include "content/GameLayers.h"
#include "content/SoundBank.h"
#include "menu/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Sky.h"
#include "platform/ui/Button.h"
#include "race/ChaseCamera.h"
#include "race/IngameManager.h"
#include "race/RaceHooks.h"
#include "race/UIManager.h"
#include "scenes/GhostBuilder.h"
#include "scenes/RaceHudBuilder.h"
#include "scenes/RacePagesBuilder.h"
#include "scenes/SoundManagerBuilder.h"
#include "scenes/TrackBuilder.h"
#include "scenes/UiFactory.h"
#include "scenes/VehicleTemplates.h"
#include "tracks/TrackLoader.h"

namespace br {
namespace {

// The default directory is worked out on the first call, not at program start. The setter writes
// through the returned reference, so a new folder takes effect at the next Build; tracks already
// built stay as they are.
std::filesystem::path& LevelsFolder() {
    static std::filesystem::path folder = TrackLoader::DefaultDirectory();
    return folder;
}

// "dir/05.json: road.width: ..." reads better with the file on a line of its own.
std::string LineAfterFile(std::string error) {
    // For "dir/05.json: road.width: ..." the match is at 6, so json + 5 = 11 is the colon after
    // the extension. Replacing the two characters ": " gives "dir/05.json", a line break, then
    // "road.width: ...". The first match alone is changed, and text without one comes back as it
    // was.
    const std::size_t json = error.find(".json: ");
    if (json != std::string::npos) error.replace(json + 5, 2, "\n");
    return error;
}

// TrackError hands out a reference to this string. It stays valid for the whole run, but its text
// changes with the next Build, so a caller that wants to keep a message must copy it.
std::string& LastTrackError() {
    static std::string error;
    return error;
}

struct PrefetchedTracks {
    std::filesystem::path folder;
    std::future<TrackSetLoadResult> result;
};

std::optional<PrefetchedTracks>& Prefetched() {
    static std::optional<PrefetchedTracks> prefetched;
    return prefetched;
}

// What the prefetch read, when it read the folder the tracks come from now; a build after it
// reads the files again.
TrackSetLoadResult LoadTracks() {
    std::optional<PrefetchedTracks> prefetched = std::exchange(Prefetched(), std::nullopt);
    if (prefetched && prefetched->result.valid()) {
        TrackSetLoadResult result = prefetched->result.get();
        if (prefetched->folder == LevelsFolder()) {
            if (!result.Ok()) Log::Errorf("-- track: {}", result.error);
            return result;
        }
    }
    return TrackLoader::LoadAll(LevelsFolder());
}

}  // namespace

void RaceSceneBuilder::SetLevelsDirectory(std::filesystem::path directory) {
    LevelsFolder() = std::move(directory);
}

const std::filesystem::path& RaceSceneBuilder::LevelsDirectory() {
    return LevelsFolder();
}

const std::string& RaceSceneBuilder::TrackError() {
    return LastTrackError();
}

void RaceSceneBuilder::PrefetchTracks() {
    if (Prefetched()) return;
    std::filesystem::path folder = LevelsFolder();
    auto result = std::async(std::launch::async, [folder] { return TrackLoader::ReadAll(folder); });
    Prefetched() = PrefetchedTracks{std::move(folder), std::move(result)};
}

void RaceSceneBuilder::Build(Scene&) {
    // Every file is checked at each scene load (the first one's may have been read while the
    // window opened); the level controller copies one track, whose template is built when it
    // does.
    TrackSetLoadResult loaded = LoadTracks();
    LastTrackError() = loaded.error;
    if (!loaded.Ok()) {
        Log::Errorf("-- race scene: the level files did not load: {}", loaded.error);
        BuildTrackErrorPage(loaded.error);
        return;
    }

    // A scripted car moves on whatever is in its way: traffic cars are not pushed by it.
    Physics::IgnoreLayerCollision(Layers::Vehicles, Layers::Movers, true);
    // Walls and barriers, frozen bodies the length of the track, have no business with the
    // trigger zones all along it.
    Physics::IgnoreLayerCollision(Layers::Barriers, Layers::Zones, true);
    Physics::IgnoreLayerCollision(Layers::Barriers, Layers::IgnoreRaycast, true);
    BuildWorld();
    SoundManager* sound = BuildSound();

    GameObject* controller = GameObject::Create("IngameManager");
    auto* level = controller->AddComponent<IngameManager>();
    for (GameObject* track : TrackBuilder::BuildAll(std::move(loaded.tracks)))
        level->AllLevels.emplace_back(track);
    FillTemplates(*level);
    GhostBuilder::BuildRace();

    GameObject* pages = GameObject::Create("UIManager");
    auto* ui = pages->AddComponent<UIManager>();

    GameObject* canvas = UiFactory::Canvas("Canvas", 0);
    RaceHudBuilder::Build(canvas->transform(), *level, *ui);
    RacePagesBuilder::Build(canvas->transform(), *ui);
    AddClicks(*canvas, *level, *sound);
}

// Every button of the HUD and the pages clicks before it acts, as the menu's do. The driving
// controls stay quiet: they are held, not clicked.
void RaceSceneBuilder::AddClicks(GameObject& canvas, const IngameManager& level,
                                 SoundManager& sound) {
    // Without a controls object nothing is excluded, and the buttons of the whole canvas get the
    // click.
    const Transform* controls = level.Controlls ? level.Controlls->transform() : nullptr;
    for (Button* button : canvas.GetComponentsInChildren<Button>(true)) {
        if (controls && button->transform()->IsChildOf(controls)) continue;
        // The check keeps a button that already calls ButtonSound from sounding twice, for
        // instance one wired by its own builder.
        if (!button->Calls(&sound, "ButtonSound")) button->AddCallFirst(&sound, "ButtonSound");
    }
}

// Without its tracks no race can run: the scene says why and holds nothing else.
void RaceSceneBuilder::BuildTrackErrorPage(const std::string& error) {
    GameObject* camera = GameObject::Create("MainCamera");
    camera->SetTag(Camera::MainCameraTag);
    camera->AddComponent<Camera>();
    Sky::Set(Sky::Night);
    GameObject* canvas = UiFactory::Canvas("Canvas", 0);
    GameObject* page =
        UiFactory::Page("TrackErrorPage", canvas->transform(), Vector2(1100.0f, 420.0f));
    // The labels hang on the child named "Box" that the page factory makes, so the name here must
    // match the one used there.
    Transform* box = page->transform()->Find("Box");
    UiFactory::Label("Title", box, UiFactory::TopCenter, Vector2(0.0f, -60.0f),
                     Vector2(1000.0f, 70.0f), "The race cannot start", 44, TextAnchor::MiddleCenter,
                     UiFactory::Gold);
    UiFactory::Label(
        "Message", box, UiFactory::Center, Vector2(0.0f, -30.0f), Vector2(1020.0f, 260.0f),
        "The level files did not load:\n" + LineAfterFile(error), 24, TextAnchor::UpperCenter);
}

void RaceSceneBuilder::BuildWorld() {
    GameObject* camera = GameObject::Create("MainCamera");
    camera->SetTag(Camera::MainCameraTag);
    camera->transform()->SetPosition(Vector3(0.0f, 8.0f, -14.0f));
    auto* lens = camera->AddComponent<Camera>();
    lens->fieldOfView = 60.0f;
    lens->farClipPlane = 1500.0f;
    camera->AddComponent<AudioListener>();
    camera->AddComponent<ChaseCamera>();

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles(Vector3(50.0f, 30.0f, 0.0f));
    sun->AddComponent<Light>();
    Sky::Set(Sky::Day);
}

// Returns the sound player so that Build can pass it to AddClicks, which binds the buttons to this
// very object.
SoundManager* RaceSceneBuilder::BuildSound() {
    SoundManager* sound = SoundManagerBuilder::Build();

    // The result pages reach the sound player and the ad manager through these; a missing
    // singleton skips the call.
    RaceHooks::RunActions = [](int page, int level, int score) {
        // The manager is looked up at the time of the call, not captured, so the hook holds no
        // pointer that could outlive it.
        if (AdManager* ads = AdManager::instance.Get()) {
            // The page type crosses the hook as a plain int; callers must pass the value of a
            // PageType enumerator.
            ads->RunActions(static_cast<PageType>(page), level, score);
        }
    };
    // Without the ad layer (a race started from the command line) no video, share or more
    // games are offered.
    RaceHooks::ShowRewardVideo = nullptr;
    RaceHooks::ShowSharePopUp = nullptr;
    RaceHooks::ShowLCMoreGames = nullptr;
    RaceHooks::HideLCMoreGames = nullptr;
    // The hooks outlive a scene, so they are cleared above and set again only when an ad manager
    // exists now. One created after this point leaves them null until the next Build, and code
    // using them can take null as "not offered".
    if (AdManager::instance) {
        RaceHooks::ShowRewardVideo = [](std::function<void(bool)> callback) {
            if (AdManager* ads = AdManager::instance.Get()) {
                ads->ShowRewardVideoWithCallback(std::move(callback));
            }
        };
        RaceHooks::ShowSharePopUp = [] {
            if (AdManager* ads = AdManager::instance.Get()) ads->ShowSharePopUp();
        };
        RaceHooks::ShowLCMoreGames = [] {
            if (AdManager* ads = AdManager::instance.Get()) ads->ShowLCMoreGames();
        };
        RaceHooks::HideLCMoreGames = [] {
            if (AdManager* ads = AdManager::instance.Get()) ads->HideLCMoreGames();
        };
    }
    RaceHooks::LevelWin = [] {
        if (SoundManager* player = SoundManager::staticscript_soundMgr.Get()) player->LevelWin();
    };
    RaceHooks::LevelFail = [] {
        if (SoundManager* player = SoundManager::staticscript_soundMgr.Get()) player->LevelFail();
    };
    return sound;
}

void RaceSceneBuilder::FillTemplates(IngameManager& level) {
    for (int i = 0; i < VehicleTemplates::PlayerBusCount; ++i)
        level.ALLBUSES.emplace_back(VehicleTemplates::PlayerBus(i));
    for (int i = 0; i < VehicleTemplates::OpponentBusCount; ++i)
        level.ALLAIBUSES.emplace_back(VehicleTemplates::OpponentBus(i));
    for (int i = 0; i < VehicleTemplates::TrafficCarCount; ++i)
        level.AllAiTraffic.emplace_back(VehicleTemplates::TrafficCar(i));
    // AllLevels was filled by Build, the other lists just above. Marking them in one place keeps
    // tracks, buses and traffic under the same rule: the originals serve as sources for copies.
    for (auto* list : {&level.AllLevels, &level.ALLBUSES, &level.ALLAIBUSES, &level.AllAiTraffic}) {
        for (const Ref<GameObject>& root : *list) {
            // Empty references are skipped, since MarkAsTemplate takes the object itself and not a
            // pointer.
            if (root) Engine::Get().MarkAsTemplate(*root);
        }
    }
    // The position in this list is the sky's index: 0 is day, 1 dusk, 2 night. Reordering it
    // changes which sky an index selects.
    level.SkyBox = {Sky::PresetMaterial(Sky::Day), Sky::PresetMaterial(Sky::Dusk),
                    Sky::PresetMaterial(Sky::Night)};
}

}  // namespace br
