#pragma once

namespace br {

class IngameManager;
class Transform;
class UIManager;

// Lays out the race HUD under the canvas and hands its parts to the level controller and the
// page controller: timer, health bar, pause and back buttons, booster and shield offer, race
// count-down, first-level help, steering toggle, the on-screen driving controls and the
// race progress bar.
class RaceHudBuilder {
public:
    static void Build(Transform* canvas, IngameManager& level, UIManager& ui);

    RaceHudBuilder() = delete;

private:
    static void BuildTopBar(Transform* canvas, IngameManager& level, UIManager& ui);
    static void BuildShieldOffer(Transform* canvas, IngameManager& level);
    static void BuildMessages(Transform* canvas, IngameManager& level);
    static void BuildControls(Transform* canvas, IngameManager& level);
    static void BuildProgressBar(Transform* canvas);
};

}  // namespace br
