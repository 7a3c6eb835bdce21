#pragma once

#include "platform/core/Math.h"

namespace br {

// The interface's own keys, which no player binding changes: the arrow keys (a gamepad's
// d-pad and left stick) move, Return (gamepad A) presses, Escape (gamepad B, Back or Start)
// goes back.
class MenuKeys {
public:
    // The direction of the arrow that went down this frame; zero for none.
    static Vector2 ArrowDown();
    static bool SubmitDown();
    static bool BackDown();

    MenuKeys() = delete;
};

}  // namespace br
