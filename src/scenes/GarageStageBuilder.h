#pragma once

#include <vector>

namespace br {

class GameObject;

// The 3D part of the menu scene: the seven buses of the garage on a lit podium, seen by the
// main camera on an orbit rig (CameraMovementHandler on the pivot "CameraPivot"). The main
// menu and the garage show it through their clear middles.
class GarageStageBuilder {
public:
    struct Stage {
        // The bus models in garage order; only the first is shown at start.
        std::vector<GameObject*> buses;
        GameObject* pivot = nullptr;
    };

    static Stage Build();

    GarageStageBuilder() = delete;
};

}  // namespace br
