#pragma once

namespace br {

class Scene;

// The scene set: the start-up scene (build index 0), "Menu" (1), "Theme_1" and the ad test flow
// (by name only).
class GameScenes {
public:
    static void RegisterAll();

    static void BuildStartup(Scene& scene);
    static void BuildMenu(Scene& scene);
    static void BuildRace(Scene& scene);
};

}  // namespace br
