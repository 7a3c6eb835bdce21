#pragma once

#include <vector>

namespace br {

class GameObject;
class MenuUi;
class UpgradePage;

// The garage's interface over the stage: the four performance bars, the browse arrows, the
// action button with its price panel, back and the coin counter.
class GarageBuilder {
public:
    // `buses` are the stage's models in garage order; `loading` the shared loading overlay.
    static UpgradePage* Build(const MenuUi& ui, const std::vector<GameObject*>& buses,
                              GameObject* loading);

    GarageBuilder() = delete;
};

}  // namespace br
