#pragma once

#include "ads/PopUpPage.h"

namespace br {

// The rating prompt.
class RatePage final : public PopUpPage<RatePage> {
    BR_COMPONENT(RatePage)
};

}  // namespace br
