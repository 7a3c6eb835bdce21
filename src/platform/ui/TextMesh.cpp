/*
 * Passes the 3D label's text, colour, sizes and anchor to a field visitor by name.
 */
#include "platform/ui/TextMesh.h"

namespace br {

void TextMesh::Reflect(FieldVisitor& visitor) {
    visitor.Visit("text", text);
    visitor.Visit("color", color);
    visitor.Visit("characterSize", characterSize);
    visitor.Visit("fontSize", fontSize);
    visitor.Visit("anchor", anchor);
}

}  // namespace br
