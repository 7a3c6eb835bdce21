#pragma once

#include "platform/core/Math.h"

namespace br {

class MenuUi;
class Transform;

// The controls list on the settings page: the right half of the page's box holds a row per
// driving action (its key and gamepad button, each pressed to rebind), the message line and
// DEFAULTS; a capture prompt covers the page while it waits for a key.
class ControlsListBuilder {
public:
    // The settings page's box, wide enough for its settings and the controls side by side; it
    // fits the 1108-unit wide canvas of an 800 x 600 window.
    static constexpr Vector2 PageBox{1060.0f, 620.0f};

    // Builds the list into `box` (the settings page's "Box") and the prompt over the canvas;
    // returns the left half of the box, where the page's own settings go.
    static Transform* Build(const MenuUi& ui, Transform* box);

    ControlsListBuilder() = delete;
};

}  // namespace br
