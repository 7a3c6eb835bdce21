#pragma once

#include "platform/core/Component.h"

namespace br {

class Button;

// Placed on a button anywhere: the button opens the rating prompt until the game is rated,
// then stays non-interactive.
class RateBtnHandler final : public Component {
    BR_COMPONENT(RateBtnHandler)

public:
    RateBtnHandler() { SetUpdatable(false); }

    const OperationTable& Operations() const override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The game has been rated: the button is done.
    void RateSuccess();
    // Makes the button interactive again; nothing raises it.
    void RateFailed();

private:
    Button* button() const;

    // The subscription to the rating prompt's success, while the object is active.
    int subscription_ = 0;
};

}  // namespace br
