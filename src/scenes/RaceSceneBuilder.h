#pragma once

namespace br {

class IngameManager;
class Scene;

// Builds the gameplay scene "Theme_1": the world (camera, light, sound), the templates of every
// track and vehicle, the level controller, the HUD and the in-game pages. The race itself
// starts from the cross-scene values the menu (or the command line) has set.
class RaceSceneBuilder {
public:
    static void Build(Scene& scene);

    RaceSceneBuilder() = delete;

private:
    static void BuildWorld();
    static void BuildSound();
    static void FillTemplates(IngameManager& level);
};

}  // namespace br
