#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sky.h"

// What the race scene builder creates and wires for the level controller (every reference is
// a field of the same name; objects are named after the field):
// - templates (inactive trees): ALLBUSES (one per bus number, each with a VehicleController,
//   tagged "Player", a CheckTrigger with its ShieldEffect child), ALLAIBUSES (tagged "AI",
//   with an AiCarController and optionally a child "MyPosi" carrying a TextMesh),
//   AllAiTraffic (first child carries MovingAICar), AllLevels (15 tracks, each holding the
//   markers "Player_posi" and "AI_Posi_1", the finish tagged "Finish" with a CheckTrigger,
//   the zones, spawners and waypoint containers);
// - SkyBox: three sky materials;
// - HUD objects: CountDown, Help, pauseBtn, BackBtn, ShieldPopup, BoosterBtn, BoosterEffect,
//   Controlls (the OnScreenControls set), DamageBar (an Image under its own holder object,
//   which multiplayer hides), FullNitroImage (Image), NitroCountDownTxt (Text);
// - buttons: Retry, Home, ActivatedShield and HideShiedPoup on the shield offer;
// - the UIManager object with its pages (UIManager.h lists them) and a RouteMap bar.
// The scene must also carry a SoundManager and fill RaceHooks for the ad manager.

namespace br {

class Image;
class Text;

// The level controller: builds the level from the menu's choices, owns the bus's health and
// the shield, and offers retry and home.
class IngameManager final : public Component {
    BR_COMPONENT(IngameManager)

public:
    static inline Ref<IngameManager> Obj;
    // True while the 5-second shield runs.
    static inline bool isShieldActivated = false;
    // Next traffic template to spawn; 0 at each level start.
    static inline int StartTrafficIndex = 0;

    std::vector<Ref<GameObject>> ALLBUSES;
    std::vector<Ref<GameObject>> ALLAIBUSES;
    std::vector<Ref<GameObject>> AllAiTraffic;
    // Opponent slots; only slot 0 is ever filled.
    std::vector<Ref<GameObject>> _ai = std::vector<Ref<GameObject>>(3);
    // One track template per level, index = level - 1.
    std::vector<Ref<GameObject>> AllLevels;
    Ref<GameObject> _player;
    float PlayerSpeed = 0.0f;
    // The skies of the three level groups.
    std::vector<SkyMaterial> SkyBox;
    Ref<GameObject> CountDown;
    Ref<GameObject> Help;
    Ref<GameObject> pauseBtn;
    Ref<GameObject> BackBtn;
    Ref<GameObject> ShieldPopup;
    Ref<GameObject> BoosterBtn;
    Ref<GameObject> BoosterEffect;
    Ref<GameObject> Controlls;
    Ref<Image> DamageBar;
    Ref<Image> FullNitroImage;
    // Remaining health in percent.
    float DamageAmount = 100.0f;
    Ref<Text> NitroCountDownTxt;
    // Shield offer count-down, 100 down to 0; never refilled within a scene.
    float fillamount = 100.0f;
    // The first-level help has been shown in this scene.
    bool isOnce = false;
    Ref<GameObject> GameFinish;
    Ref<GameObject> _level;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Awake() override;
    void Start() override;

    // Shows the remaining health fraction and fails the level at 0.
    void CheckDamag(float Amount);
    void Retry();
    void Home();
    void ShowShieldPage();
    void StartCountDown();
    void HideShiedPoup();
    void ActivatedShield();
    void DeActivateShield();
    void HideHelp();
    void HideCountDown();

    // Sky index of a level (0..2), or -1 for a number outside 1..15.
    static int SkyIndexOf(int level);

private:
    void ShowHelpOnce();
};

}  // namespace br
