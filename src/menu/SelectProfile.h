#pragma once

namespace br {

// The player profile page.
class SelectProfile {
public:
    // The chosen profile picture, indexed from 0.
    static inline int SelectPicNum = 0;
};

}  // namespace br
