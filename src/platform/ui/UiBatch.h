#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace br {

class Texture;

// One corner of an interface triangle: where it lands in target pixels (origin at the bottom
// left), where it samples its picture, and its colour.
struct UiVertex {
    Vector2 position{0.0f};
    Vector2 uv{0.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// A run of triangles that share one picture and one clip, drawn with one call: a plain colour,
// a texture, or one line of text that the renderer draws in its font.
struct UiBatch {
    enum class Kind { Plain, Picture, TextLine };

    Kind kind = Kind::Plain;
    // The picture of a Picture batch.
    const Texture* texture = nullptr;
    // The line and its size in pixels for a TextLine batch.
    std::string text;
    int pixelSize = 0;
    // The box (target pixels) a RectMask clips the batch to; none when nothing clips it.
    std::optional<Rect> clip;
    // The batch's vertices in UiBatcher::vertices(), three per triangle.
    std::size_t first = 0;
    std::size_t count = 0;

    // Whether a quad drawn with `other`'s picture and clip can join this batch.
    bool SameState(const UiBatch& other) const {
        return kind == other.kind && texture == other.texture && text == other.text &&
               pixelSize == other.pixelSize && clip == other.clip;
    }
};

}  // namespace br
