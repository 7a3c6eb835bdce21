#pragma once

#include "ads/PopUpPage.h"

namespace br {

// The one-time welcome gift over the start-up screen.
class WelcomeGiftPage final : public PopUpPage<WelcomeGiftPage> {
    BR_COMPONENT(WelcomeGiftPage)

public:
    bool IsShowing() const { return gameObject()->activeSelf(); }
};

}  // namespace br
