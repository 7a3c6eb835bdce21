#pragma once

#include "platform/core/Component.h"

namespace br {

class Image;
class Text;

// Names the steering mode that the toggle's icon stands for, so the button reads clearly even
// where no icon picture is drawn.
class SteerIconCaption final : public Component {
    BR_COMPONENT(SteerIconCaption)

public:
    Ref<Image> Steer;
    Ref<Text> label;

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;
};

}  // namespace br
