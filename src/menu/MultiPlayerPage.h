#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace br {

class Image;
class Text;

// The opponent matching page: the player against a shuffled opponent for a few seconds, then
// the race loads by itself. Opened by the garage when an owned bus is chosen in multiplayer.
//
// Builder: AllAiPics is a vertical strip of five opponent pictures 200 units apart, with an
// Animation that scrolls it while the opponent is being matched; the frame it shows through
// sits at the strip's resting place.
class MultiPlayerPage final : public Component {
    BR_COMPONENT(MultiPlayerPage)

public:
    // Seconds from Open to the opponent's reveal, and from the reveal to the race.
    static constexpr float RevealDelay = 3.0f;
    static constexpr float RaceDelay = 1.5f;
    // Distance between two pictures of the strip.
    static constexpr float PictureSpacing = 200.0f;
    static constexpr int OpponentPictureCount = 5;

    static inline Ref<MultiPlayerPage> Obj;
    // Shown before the race scene loads.
    Ref<GameObject> LoadingPage;
    // A start button this page keeps hidden: the race starts on a timer.
    Ref<GameObject> LetsRaceBtn;
    Ref<GameObject> AllAiPics;
    Ref<Text> PlayerRank;
    Ref<Text> PlayerAmount;
    Ref<Text> PlayerName;
    Ref<Text> AiRank;
    Ref<Text> AiAmount;
    Ref<Text> AiName;
    // The prize, twice the stake.
    Ref<Text> TotalBetAmount;
    // Opponent display names, shown upper-cased.
    std::vector<std::string> AiNames;
    Ref<Image> PlayerPic;
    // The profile pictures, in the profile page's order.
    std::vector<Sprite> AllPics;
    // The player's rank; 15 at launch.
    static inline int PlayerRankNo = 15;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    // Records the page and hides LetsRaceBtn.
    void Awake() override;

    // Fills the page and starts the matching: the reveal after 3 s, the race 1.5 s later.
    void Open();
    void ActivaterPlayer2();
    void StartRace();
    void Close();
};

}  // namespace br
