#pragma once

#include "platform/core/Component.h"

namespace br {

class LevelSelectionPage;
class Menu;
class SelectMultiLevel;
class UpgradePage;

// The menu scene's page switcher. When it starts it opens the page the player arrives on: the
// main menu, or after "next" on a race result the level selection (single player) or the
// multiplayer mode page.
class MenuManager final : public Component {
    BR_COMPONENT(MenuManager)

public:
    Ref<Menu> _menu;
    Ref<LevelSelectionPage> _levelselectionpage;
    Ref<UpgradePage> _upgradepage;
    Ref<SelectMultiLevel> _selectmultilevel;
    static inline Ref<MenuManager> Obj;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void Awake() override;
    // The arrival rule.
    void Start() override;

    // Closes the main menu, the garage, the level selection and the mode page.
    void HideAll();
    void ShowMenu();
    void ShowUpgrade();
    void Levelselection();
    // Opens the mode page over whatever is open.
    void ShowMultiLevel();
    // Only HideAll: the profile page opens itself.
    void ShowSelectPic();
};

}  // namespace br
