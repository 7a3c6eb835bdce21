#pragma once

namespace br {

class GameObject;
class Transform;
class UIManager;

// Lays out the in-game pages under the canvas (pause with the sound switch and volume
// sliders, time-up resume, quit, level complete, level fail, loading), wires their buttons and
// hands them to the page controller. Each page is
// a full-screen panel whose dimmed background keeps presses from the HUD beneath it; pages
// wake closed. Page objects are named after the page controller's fields.
class RacePagesBuilder {
public:
    static void Build(Transform* canvas, UIManager& ui);

    RacePagesBuilder() = delete;

private:
    static void BuildPausePage(Transform* canvas, UIManager& ui);
    // The sound switch and the music and effects sliders in the pause page's box.
    static void BuildSoundControls(Transform* box);
    static void BuildResumePage(Transform* canvas, UIManager& ui);
    static void BuildQuitPage(Transform* canvas, UIManager& ui);
    static void BuildLevelCompletePage(Transform* canvas, UIManager& ui);
    static void BuildLevelFailPage(Transform* canvas, UIManager& ui);
    static void BuildLoadingPage(Transform* canvas, UIManager& ui);
    // The overlay a page shows while the next scene loads; starts hidden.
    static GameObject* LoadingOverlay(Transform* page);
};

}  // namespace br
