#pragma once

#include "platform/core/Component.h"

namespace br {

class Image;

// Fills the start-up screen's progress bar across the ad manager's wait before the menu; the
// manager itself opens the menu when the wait is over (or earlier, when the menu-ad picture
// has arrived).
class StartupProgressBar final : public Component {
    BR_COMPONENT(StartupProgressBar)

public:
    // Seconds the bar takes to fill.
    float waitTime = 8.0f;
    // Fills from empty to full across the wait.
    Ref<Image> bar;

    void Reflect(FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

private:
    float shownFor_ = 0.0f;
};

}  // namespace br
