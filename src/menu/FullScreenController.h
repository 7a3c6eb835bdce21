#pragma once

#include "platform/core/Component.h"

namespace br {

// Switches the display to full-screen mode once per installation: the first time its object
// becomes active it switches full screen off, and a second later on, storing
// "EnableFullScreen" = 1 so later launches leave the display mode alone.
class FullScreenController final : public Component {
    BR_COMPONENT(FullScreenController)

public:
    // Set when the player chose the display mode on the command line (--windowed, --size,
    // --fullscreen): that choice wins, and the controller neither switches nor stores.
    static inline bool DisplayModeChosen = false;

    const OperationTable& Operations() const override;
    void Awake() override;

    // Switches full-screen mode on and remembers that it has been.
    void ShowFullScreen();
};

}  // namespace br
