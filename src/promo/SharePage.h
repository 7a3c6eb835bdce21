#pragma once

#include "ads/PopUpPage.h"

namespace br {

// The sharing prompt.
class SharePage final : public PopUpPage<SharePage> {
    BR_COMPONENT(SharePage)
};

}  // namespace br
