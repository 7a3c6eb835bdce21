#pragma once

#include "platform/core/Component.h"

namespace br {

class Image;

// The start-up screen's wait: fills its progress bar over `waitTime` seconds, then loads the
// menu scene by its build index, once.
class StartupWait final : public Component {
    BR_COMPONENT(StartupWait)

public:
    // Seconds the start-up screen shows.
    float waitTime = 8.0f;
    // Fills from empty to full across the wait.
    Ref<Image> bar;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void Start() override;
    void Update() override;

    // Loads the menu scene unless it has been loaded already.
    void OpenMenuScene();

private:
    float shownFor_ = 0.0f;
    bool menuLoaded_ = false;
};

}  // namespace br
