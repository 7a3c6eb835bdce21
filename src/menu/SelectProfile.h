#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace br {

class Menu;
class Text;

// The profile page: the player picks a picture and types a display name. The name is stored
// as "PlayerName" while the entry holds two or more characters; the picture choice lasts for
// the run only. The continue button shows once a usable name has been typed.
class SelectProfile final : public Component {
    BR_COMPONENT(SelectProfile)

public:
    // The stored name before the player has typed one.
    static constexpr std::string_view DefaultName = "PlayerName";

    // The selectable pictures in index order (the matching page lists them in the same order).
    std::vector<Ref<GameObject>> AllPics;
    // The continue button.
    Ref<GameObject> NextBtn;
    // True while a selection animation runs; picture presses are ignored meanwhile.
    bool isClickable = false;
    // The chosen picture, from 0; never stored.
    static inline int SelectPicNum = 0;
    static inline Ref<SelectProfile> obj;
    Ref<Menu> _menu;
    // The text of the name entry field.
    Ref<Text> PlayerName;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    // Records the page, hides NextBtn and creates "PlayerName" = "PlayerName" when missing.
    void Awake() override;
    // Stores the typed name and shows NextBtn while the entry holds two or more characters.
    void Update() override;

    // Shows the page with the current picture grown to 1.5.
    void Open();
    void Close();
    // Chooses picture `Index`: every picture shrinks to 1 and this one grows to 1.5.
    void SelectPic(int Index);
    void ShowNext();
    void EnableClikOption();
    // Closes the page and opens the main menu.
    void OpenMenu();

private:
    void ShowNextButton(bool shown);
};

}  // namespace br
