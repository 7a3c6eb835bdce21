#pragma once

namespace br {

class GameObject;

// Builds the reward pop-ups on a canvas of their own above the game's pages, on an object that
// survives every scene load: the coins pop-up, the gift box, the watch-to-unlock offer and the
// welcome gift page. Each records itself and waits hidden until it is opened.
class RewardPopUpsBuilder {
public:
    // Above the game's canvases, below the sandbox ads' pages.
    static constexpr int SortingOrder = 100;

    // `welcomeGift` is the amount the welcome page names. Returns the canvas.
    static GameObject* Build(int welcomeGift);

    RewardPopUpsBuilder() = delete;

private:
    static void BuildCoinsAdded(GameObject* canvas);
    static void BuildGiftBox(GameObject* canvas);
    static void BuildWatchToUnlock(GameObject* canvas);
    static void BuildWelcomeGift(GameObject* canvas, int welcomeGift);
};

}  // namespace br
