#pragma once

namespace br {

class GameObject;
class MenuUi;
class MultiPlayerPage;
class SelectMultiLevel;

// The two pages of the multiplayer lobby: the mode page with its three entry fees, and the
// opponent matching page that counts down into the race.
class LobbyBuilder {
public:
    static SelectMultiLevel* BuildModes(const MenuUi& ui);
    // `loading` is the shared loading overlay shown before the race loads.
    static MultiPlayerPage* BuildMatching(const MenuUi& ui, GameObject* loading);

    LobbyBuilder() = delete;
};

}  // namespace br
