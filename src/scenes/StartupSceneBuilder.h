#pragma once

namespace br {

class Scene;

// Builds the start-up scene (build index 0): the loading screen with its progress bar, and the
// advertising layer whose manager opens the menu scene by build index.
class StartupSceneBuilder {
public:
    static void Build(Scene& scene);

    StartupSceneBuilder() = delete;
};

}  // namespace br
