#pragma once

namespace br {

class GameObject;

// Builds the advertising layer of the start-up scene: the ad placement manager with its loading
// overlay, the configuration reader, the ad controller with the networks' identifiers, the
// reward router, analytics and the reward pop-ups, each on an object that survives every scene
// load.
class AdLayerBuilder {
public:
    // The amounts this game gives: the welcome gift and the one the double-coins toast names.
    static constexpr int WelcomeGiftReward = 500;
    static constexpr int RewardToWatchAnotherVideo = 500;

    // The networks' account identifiers. These are placeholders that the sandbox networks
    // accept; a publisher's real values replace them here.
    static constexpr const char* NetworkOneAdUnitID = "network-one-app-placeholder";
    static constexpr const char* NetworkOneRewardID = "network-one-rewarded-placeholder";
    static constexpr const char* NetworkTwoGameID = "network-two-game-placeholder";

    // `loading` is the start-up screen's overlay, which the manager shows and hides.
    static void Build(GameObject* loading);

    AdLayerBuilder() = delete;
};

}  // namespace br
