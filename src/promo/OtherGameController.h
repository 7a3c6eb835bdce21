#pragma once

#include "platform/core/Component.h"

namespace br {

class Image;

// The more-games tile: every time it becomes active it promotes the next of the maker's games
// (the rotation it shares with the more-games panel, "LastShownMGIndex") and grows in; without
// that game's picture it hides. Pressing it opens the game's link.
class OtherGameController final : public Component {
    BR_COMPONENT(OtherGameController)

public:
    static constexpr float GrowDelay = 0.3f;
    static constexpr float GrowSeconds = 1.0f;

    // The picture element.
    Ref<Image> OtherGameImage;
    // The promoted game shown.
    int OtherGameIndex = 0;

    OtherGameController() { SetUpdatable(false); }

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    // Every activation after the first start shows the next game.
    void OnEnable() override;
    void Start() override;

    void MGBtnClick();
    // The next game of the rotation, or the tile hides.
    void ShowNextGame();

    // The promoted game after "LastShownMGIndex" among `count`, saved as shown; from 0 again
    // past the end (and for a saved value that names no game).
    static int AdvanceRotation(int count);

private:
    // The page wakes once while the scene is built; activations count from the first start.
    bool started_ = false;
};

}  // namespace br
