#pragma once

namespace br {

class Scene;

// The ad test flow: sample pages that call the ad placement manager exactly as the game's
// pages do (menu, level selection, garage, gameplay with its result pages and crash notice),
// and the ad test page that loads and shows each network on its own. Each scene brings the ad
// layer along when the run did not start in the start-up scene, keeps the test balance
// "MyCoins" and stops the coins pop-up from crediting the game's coins.
class SampleScenesBuilder {
public:
    static void BuildMenuSample(Scene& scene);
    static void BuildLevelSelectionSample(Scene& scene);
    static void BuildUpgradeSample(Scene& scene);
    static void BuildInGameSample(Scene& scene);
    static void BuildAdsCheckPage(Scene& scene);

    SampleScenesBuilder() = delete;
};

}  // namespace br
