#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/TextAnchor.h"

namespace br {

// A text label drawn in its element's rectangle.
class Text final : public Component {
    BR_COMPONENT(Text)

public:
    Text() { SetUpdatable(false); }

    std::string text;
    int fontSize = 14;
    Color color{0.196f, 0.196f, 0.196f, 1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;

    void Reflect(FieldVisitor& visitor) override;
};

}  // namespace br
