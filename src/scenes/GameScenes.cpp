/*
 * Connects each scene's name and build index with the function that fills it. RegisterAll hands
 * over function pointers, so registering builds nothing by itself.
 */
#include "scenes/GameScenes.h"

#include <string>

#include "platform/core/SceneManager.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/RaceSceneBuilder.h"
#include "scenes/StartupSceneBuilder.h"
#include "state/SceneNames.h"

namespace br {

void GameScenes::RegisterAll() {
    SceneManager::RegisterScene(std::string(SceneNames::Startup), SceneNames::StartupIndex,
                                &GameScenes::BuildStartup);
    SceneManager::RegisterScene(std::string(SceneNames::Menu), SceneNames::MenuIndex,
                                &GameScenes::BuildMenu);
    // The race has no build index; -1 stands in its place, so it has to be loaded by name.
    SceneManager::RegisterScene(std::string(SceneNames::Race), -1, &GameScenes::BuildRace);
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
