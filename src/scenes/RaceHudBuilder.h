#pragma once

namespace br {

class IngameManager;
class Transform;
class UIManager;

// Lays out the race HUD under the canvas and hands its parts to the level controller and the
// page controller: timer, health bar and number, pause and back buttons, booster and shield
// offer, race count-down, first-level help, steering toggle, speedometer, the on-screen
// driving controls, the race progress bar, the crash flash, and the layout that keeps them
// apart at every screen size.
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
    static void BuildCrashFlash(Transform* canvas);
    static void BuildSpeedometer(Transform* canvas);
    static void BuildLayout(Transform* canvas);
};

}  // namespace br
