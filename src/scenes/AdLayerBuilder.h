#pragma once

namespace br {

class GameObject;

// Builds the advertising layer of the start-up scene: the ad placement manager with its loading
// overlay, the configuration reader, the ad controller and analytics, each on its own object
// that survives every scene load.
class AdLayerBuilder {
public:
    // `loading` is the start-up screen's overlay, which the manager shows and hides.
    static void Build(GameObject* loading);

    AdLayerBuilder() = delete;
};

}  // namespace br
