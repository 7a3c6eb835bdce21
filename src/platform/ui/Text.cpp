/*
 * Passes the label's text, size, colour and alignment to a field visitor by name.
 */
#include "platform/ui/Text.h"

namespace br {

void Text::Reflect(FieldVisitor& visitor) {
    visitor.Visit("text", text);
    visitor.Visit("fontSize", fontSize);
    visitor.Visit("color", color);
    visitor.Visit("alignment", alignment);
}

}  // namespace br
