#pragma once

namespace br {

class GameObject;
class Scene;
class Transform;

// Builds the menu scene "Menu": the garage stage, the sound player, the page switcher, the
// one-time full-screen switch, and every page wired to the pages it leads to. Page objects are
// named after the fields that hold them, buttons after the operation they call.
class MenuSceneBuilder {
public:
    static void Build(Scene& scene);

    MenuSceneBuilder() = delete;

private:
    // The overlay the garage and the matching page show while the race loads.
    static GameObject* LoadingOverlay(Transform* canvas);
};

}  // namespace br
