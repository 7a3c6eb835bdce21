#include "scenes/RaceSceneBuilder.h"

#include <string>
#include <string_view>

#include "menu/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipNames.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Sky.h"
#include "race/IngameManager.h"
#include "race/RaceHooks.h"
#include "race/UIManager.h"
#include "scenes/ChaseCamera.h"
#include "scenes/RaceHudBuilder.h"
#include "scenes/RacePagesBuilder.h"
#include "scenes/TrackBuilder.h"
#include "scenes/UiFactory.h"
#include "scenes/VehicleTemplates.h"
#include "tracks/TrackLoader.h"

namespace br {
namespace {

// Builds every track template once per scene load; the level controller instantiates one.
std::vector<GameObject*> TrackTemplates() {
    const TrackSetLoadResult loaded = TrackLoader::LoadAll(TrackLoader::DefaultDirectory());
    if (!loaded.Ok()) {
        Log::Errorf("-- race scene: the level files did not load: {}", loaded.error);
        return {};
    }
    return TrackBuilder::BuildAll(loaded.tracks);
}

AudioSource* AddSource(Transform* parent, const char* field, std::string_view clip) {
    GameObject* object = GameObject::Create(field, parent);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = SoundBank::Get(clip);
    source->loop = SoundBank::IsLoop(clip);
    source->playOnAwake = false;
    return source;
}

}  // namespace

void RaceSceneBuilder::Build(Scene&) {
    // A scripted car moves on whatever is in its way: traffic cars are not pushed by it.
    Physics::IgnoreLayerCollision(Layers::Vehicles, Layers::Movers, true);
    // Walls and barriers, frozen bodies the length of the track, have no business with the
    // trigger zones all along it.
    Physics::IgnoreLayerCollision(Layers::Barriers, Layers::Zones, true);
    Physics::IgnoreLayerCollision(Layers::Barriers, Layers::IgnoreRaycast, true);
    BuildWorld();
    BuildSound();

    GameObject* controller = GameObject::Create("IngameManager");
    auto* level = controller->AddComponent<IngameManager>();
    FillTemplates(*level);

    GameObject* pages = GameObject::Create("UIManager");
    auto* ui = pages->AddComponent<UIManager>();

    GameObject* canvas = UiFactory::Canvas("Canvas", 0);
    RaceHudBuilder::Build(canvas->transform(), *level, *ui);
    RacePagesBuilder::Build(canvas->transform(), *ui);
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

void RaceSceneBuilder::BuildSound() {
    GameObject* object = GameObject::Create("SoundManager");
    auto* sound = object->AddComponent<SoundManager>();
    Transform* parent = object->transform();
    sound->audio_menu = AddSource(parent, "audio_menu", ClipNames::MenuMusic);
    sound->audio_btn = AddSource(parent, "audio_btn", ClipNames::ButtonClick);
    sound->audio_levelFail = AddSource(parent, "audio_levelFail", ClipNames::FailJingle);
    sound->audio_levelWin = AddSource(parent, "audio_levelWin", ClipNames::WinJingle);
    sound->audio_ingame = AddSource(parent, "audio_ingame", ClipNames::RaceMusic);
    sound->audio_levelSelection =
        AddSource(parent, "audio_levelSelection", ClipNames::LevelSelectionMusic);
    sound->audio_multi_shuffe = AddSource(parent, "audio_multi_shuffe", ClipNames::OpponentShuffle);

    // The result pages reach the sound player through these; the ad slots are the ad layer's.
    RaceHooks::LevelWin = [] {
        if (SoundManager* player = SoundManager::staticscript_soundMgr.Get()) player->LevelWin();
    };
    RaceHooks::LevelFail = [] {
        if (SoundManager* player = SoundManager::staticscript_soundMgr.Get()) player->LevelFail();
    };
}

void RaceSceneBuilder::FillTemplates(IngameManager& level) {
    for (GameObject* track : TrackTemplates()) level.AllLevels.emplace_back(track);
    for (int i = 0; i < VehicleTemplates::PlayerBusCount; ++i)
        level.ALLBUSES.emplace_back(VehicleTemplates::PlayerBus(i));
    for (int i = 0; i < VehicleTemplates::OpponentBusCount; ++i)
        level.ALLAIBUSES.emplace_back(VehicleTemplates::OpponentBus(i));
    for (int i = 0; i < VehicleTemplates::TrafficCarCount; ++i)
        level.AllAiTraffic.emplace_back(VehicleTemplates::TrafficCar(i));
    for (auto* list : {&level.AllLevels, &level.ALLBUSES, &level.ALLAIBUSES, &level.AllAiTraffic}) {
        for (const Ref<GameObject>& root : *list) {
            if (root) Engine::Get().MarkAsTemplate(*root);
        }
    }
    level.SkyBox = {Sky::PresetMaterial(Sky::Day), Sky::PresetMaterial(Sky::Dusk),
                    Sky::PresetMaterial(Sky::Night)};
}

}  // namespace br
