#pragma once

namespace br {

class GameObject;

// Builds the promotion pages that any scene may bring up, on a canvas of their own above the
// game's pages and below the reward pop-ups, on an object that survives every scene load: the
// rating prompt, the sharing prompt and the more-games panel of the level-complete page.
class PromoPagesBuilder {
public:
    // Above the game's canvases, below the reward pop-ups (whose coins follow a rating).
    static constexpr int SortingOrder = 90;
    // Tiles of the more-games panel: one per promoted game the configuration may name.
    static constexpr int MoreGamesTiles = 10;

    // Returns the canvas.
    static GameObject* Build();

    PromoPagesBuilder() = delete;

private:
    static void BuildRatePage(GameObject* canvas);
    static void BuildSharePage(GameObject* canvas);
    static void BuildMoreGames(GameObject* canvas);
};

}  // namespace br
