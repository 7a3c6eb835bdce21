#pragma once

#include "platform/core/Component.h"

namespace br {

// A constant spin about the object's own axes, in degrees per second times `speed`.
class Rotate final : public Component {
    BR_COMPONENT(Rotate)

public:
    int speed = 0;
    int xRotation = 0;
    int yRotation = 0;
    int zRotation = 0;

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;
};

}  // namespace br
