#pragma once

#include "ads/PopUpPage.h"

namespace br {

// The gift box offered after a level-complete advertisement on the configured levels.
class GiftBoxPopUp final : public PopUpPage<GiftBoxPopUp> {
    BR_COMPONENT(GiftBoxPopUp)
};

}  // namespace br
