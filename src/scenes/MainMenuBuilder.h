#pragma once

namespace br {

class Menu;
class MenuManager;
class MenuUi;
class SelectProfile;
class SettingPage;

// The main menu over the garage stage (title, the three modes, settings, profile, coins) and
// the settings page that opens over it.
class MainMenuBuilder {
public:
    static Menu* BuildMenu(const MenuUi& ui, MenuManager& manager, SelectProfile& profile);
    static SettingPage* BuildSettings(const MenuUi& ui);

    MainMenuBuilder() = delete;
};

}  // namespace br
