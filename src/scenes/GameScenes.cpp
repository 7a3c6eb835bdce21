/*
 * Connects scene names to the functions that fill those scenes. RegisterAll hands the scene
 * manager a name, a build index and a builder for each scene, and nothing is built until a
 * registered function is called with a Scene. The start-up, menu and race entries go through thin
 * forwarding functions here, while the ad test entries point straight at their builder.
 */
#include "scenes/GameScenes.h"

#include <string>

#include "platform/core/SceneManager.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/RaceSceneBuilder.h"
#include "scenes/SampleScenesBuilder.h"
#include "scenes/StartupSceneBuilder.h"
#include "state/SceneNames.h"

namespace br {

// Register before the first load, since a scene's name has no builder until then.
void GameScenes::RegisterAll() {
    SceneManager::RegisterScene(std::string(SceneNames::Startup), SceneNames::StartupIndex,
                                &GameScenes::BuildStartup);
    SceneManager::RegisterScene(std::string(SceneNames::Menu), SceneNames::MenuIndex,
                                &GameScenes::BuildMenu);
    // An index of -1 marks a scene without a place in the build order, so it has to be requested
    // by name.
    SceneManager::RegisterScene(std::string(SceneNames::Race), -1, &GameScenes::BuildRace);
    // The ad test flow, reached only through --scene and from one another.
    SceneManager::RegisterScene(std::string(SceneNames::MenuSample), -1,
                                &SampleScenesBuilder::BuildMenuSample);
    SceneManager::RegisterScene(std::string(SceneNames::LevelSelectionSample), -1,
                                &SampleScenesBuilder::BuildLevelSelectionSample);
    SceneManager::RegisterScene(std::string(SceneNames::UpgradeSample), -1,
                                &SampleScenesBuilder::BuildUpgradeSample);
    SceneManager::RegisterScene(std::string(SceneNames::InGameSample), -1,
                                &SampleScenesBuilder::BuildInGameSample);
    SceneManager::RegisterScene(std::string(SceneNames::AdsCheckPage), -1,
                                &SampleScenesBuilder::BuildAdsCheckPage);
}

void GameScenes::BuildStartup(Scene& scene) {
    StartupSceneBuilder::Build(scene);
}

void GameScenes::BuildMenu(Scene& scene) {
    MenuSceneBuilder::Build(scene);
}

void GameScenes::BuildRace(Scene& scene) {
    RaceSceneBuilder::Build(scene);
}

}  // namespace br
