/*
 * Forwards scene registration, loading, lookup and load listeners to the one Engine, holding no
 * state of its own.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"

namespace br {

void SceneManager::RegisterScene(std::string name, int buildIndex, Builder builder) {
    // Name and builder are taken by value and moved on, so the caller's own copies are not tied to
    // the registration.
    Engine::Get().RegisterScene(std::move(name), buildIndex, std::move(builder));
}

bool SceneManager::LoadScene(std::string_view name) {
    return Engine::Get().LoadScene(name);
}

bool SceneManager::LoadScene(int buildIndex) {
    return Engine::Get().LoadScene(buildIndex);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Engine::Get().HasScene(name);
}

std::vector<std::string> SceneManager::RegisteredNames() {
    return Engine::Get().SceneNames();
}

Scene& SceneManager::GetActiveScene() {
    return Engine::Get().activeScene();
}

// A caller that wants to stop listening must keep the returned id, since RemoveSceneLoadedListener
// takes nothing else.
int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    return Engine::Get().AddSceneLoadedListener(std::move(listener));
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    Engine::Get().RemoveSceneLoadedListener(id);
}

}  // namespace br
