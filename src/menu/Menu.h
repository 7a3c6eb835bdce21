#pragma once

#include "platform/core/Component.h"

namespace br {

class LevelSelectionPage;
class SettingPage;
class UpgradePage;

// The main menu: chooses the game mode and sends the player on to the level selection (single
// player and time trial) or to the garage (multiplayer).
class Menu final : public Component {
    BR_COMPONENT(Menu)

public:
    static inline Ref<Menu> Obj;
    // True for single-player and time-trial play, false for the multiplayer race.
    static inline bool isSinglePlayer = true;

    Ref<LevelSelectionPage> _levelselectionpage;
    Ref<UpgradePage> _upgradepage;
    Ref<SettingPage> _settingpage;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void Awake() override;

    // Shows the page and starts the menu music.
    void Open();
    void Close();
    void SinglePlayer();
    // There is no separate time-trial mode: the same as SinglePlayer.
    void TimeTrail();
    void MultiPlayer();
    // Opens the settings over the main menu, which stays open.
    void OpenSettingPage();
};

}  // namespace br
