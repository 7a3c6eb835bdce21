#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace br {

class Image;
class LevelSelectionPage;
class Menu;
class MultiPlayerPage;
class Text;

// The bus garage: one bus at a time on show, browsed with next and previous, with four
// performance bars and either the price or "PLAY". Buys a locked bus with coins and sends the
// player on with an owned one: into the race (single player) or to the opponent matching page.
//
// Builder: PlayText sits on the price panel (its parent), which covers the action button's own
// caption while the bus on show is locked.
class UpgradePage final : public Component {
    BR_COMPONENT(UpgradePage)

public:
    static constexpr int MaxBuses = 12;
    // Every bus turns to this world rotation when it is shown.
    static constexpr Vector3 ShowRotation{0.0f, -142.918f, 0.0f};
    // The four bar fills of buses 0 to 6.
    static constexpr std::array<std::array<float, 4>, 7> BusBars{{
        {0.4f, 0.5f, 0.8f, 0.3f},
        {0.3f, 0.6f, 0.4f, 0.7f},
        {0.4f, 0.7f, 0.4f, 0.6f},
        {0.6f, 0.4f, 0.7f, 0.85f},
        {0.4f, 0.7f, 0.5f, 0.7f},
        {0.7f, 0.6f, 0.3f, 0.8f},
        {0.5f, 0.8f, 0.5f, 0.6f},
    }};

    static inline Ref<UpgradePage> Obj;
    Ref<LevelSelectionPage> _levelselection;
    Ref<Menu> _menu;
    // The bus chosen for the race, from 0.
    static inline int CurrentBusNo = 0;
    // The bus models in garage order; bus i costs StoreManager::BikeCost[i].
    std::vector<Ref<GameObject>> AllBuses;
    // The loading overlay shown before the race scene loads.
    Ref<GameObject> LoadingPage;
    // The share-to-unlock button; this page keeps it hidden.
    Ref<GameObject> Share;
    // The coin icon beside the price.
    Ref<GameObject> CoinImg;
    Ref<GameObject> NextBtn;
    Ref<GameObject> PrevBtn;
    Ref<MultiPlayerPage> _multiplayerpage;
    // Working copy of the buses' owned states, "Unlock" or "Lock".
    std::vector<std::string> BusUnlock;
    // The four performance bars.
    std::vector<Ref<Image>> BusDetails;
    // The action button's label: "PLAY" or the price.
    Ref<Text> PlayText;
    // Each bus's world position, recorded when the page first wakes.
    std::vector<Vector3> BusesPosi;
    // The bus on show.
    int CurrentIndex = 0;
    // Browsing is locked while a bus slides in.
    bool isclicked = false;

    UpgradePage();

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    // Records the page and every bus's position, hides the loading overlay.
    void Awake() override;
    void Start() override;

    void Open();
    void Close();
    // Shows only the current bus, placed and turned, then AssignLocks and ChangeBusDetais.
    void ShowCurrentBus();
    // Syncs the owned states with the store and sets the action button.
    void AssignLocks();
    void ChangeBusDetais();
    // Plays with an owned bus or buys a locked one.
    void SelectBus();
    void NextClick();
    void PrevClick();
    void EnableClick();
    // Back: the level selection in single player, the main menu in multiplayer.
    void OpenLevelselection();
    // After 3 seconds, UnlockBus.
    void ShareToUnlock();
    void UnlockBus();

private:
    std::string StoredState(int index) const;
    GameObject* CurrentBus() const;
    void SlideIn(float fromX);
};

}  // namespace br
