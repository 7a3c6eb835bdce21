#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace br {

class Scene;

// The game's view of scene loading: by name or build index, taking effect at the end of the
// current frame, with a notification once the new scene is built.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(std::string name, int buildIndex, Builder builder);
    // False, with a log line, when no such scene is registered.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    static bool IsRegistered(std::string_view name);
    static std::vector<std::string> RegisteredNames();
    static Scene& GetActiveScene();
    static int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    static void RemoveSceneLoadedListener(int id);
};

}  // namespace br
