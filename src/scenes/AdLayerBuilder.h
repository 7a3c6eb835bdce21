#pragma once

namespace br {

class AdAdapter;
class GameObject;

// Builds the advertising layer of the start-up scene: the ad placement manager with its loading
// overlay, the configuration reader, the ad controller with the networks' identifiers, the
// reward router, analytics, the bridge to the native side, the reward pop-ups and the promotion
// pages, each on an object that survives every scene load.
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

    // The maker's social pages. Placeholders of the game's own; a publisher's real pages
    // replace them here.
    static constexpr const char* FacebookPageLink = "https://example.com/busrace/facebook";
    static constexpr const char* YoutubeChannelLink = "https://example.com/busrace/youtube";
    static constexpr const char* TwitterPageLink = "https://example.com/busrace/twitter";
    static constexpr const char* InstagramPageLink = "https://example.com/busrace/instagram";

    // `loading` is the start-up screen's overlay, which the manager shows and hides.
    static void Build(GameObject* loading);
    // The same layer for a run that starts in another scene than the start-up scene (the
    // command line's --scene): no overlay, and no menu for the start-up flow to open.
    static void BuildWithoutStartup();
    // Gives an adapter to the networks this game's account identifiers.
    static void SetNetworkIdentifiers(AdAdapter& adapter);

    AdLayerBuilder() = delete;
};

}  // namespace br
