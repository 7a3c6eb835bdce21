#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

namespace br {

class UiTextMetrics;

// Lays text out in a box, in pixels with the origin at the bottom left: splits it at line
// breaks, wraps words to the box's width, shrinks text that still does not fit the box, and
// places the block and each line by the anchor.
class UiTextLayout {
public:
    // One laid-out line: its text and the box it is drawn in (whole pixels).
    struct Line {
        std::string text;
        Vector2 min{0.0f};
        Vector2 size{0.0f};
    };

    // Splits at line breaks, then wraps words so each line fits `maxWidth` pixels (0: no
    // wrap). A word longer than the width keeps a line of its own.
    static std::vector<std::string> Wrap(std::string_view text, float maxWidth, int pixelSize,
                                         UiTextMetrics& metrics);
    // A size up to `pixelSize` at which `text` (wrapped at the box width when `wrap` is set)
    // fits the box: no line wider, the lines no taller; the largest there is, as far as text
    // grows in proportion to its size. Never below MinFitPixels (nor below `pixelSize` when
    // that is smaller); a box with no width or height takes any size.
    static int FitPixelSize(std::string_view text, int pixelSize, Vector2 boxSize, bool wrap,
                            UiTextMetrics& metrics);
    // The lines of `text` in the box at `anchor`; wraps at the box width when `wrap` is set.
    // Empty lines take their place in the block but are not listed.
    static std::vector<Line> Place(std::string_view text, int pixelSize, Vector2 boxMin,
                                   Vector2 boxSize, TextAnchor anchor, bool wrap,
                                   UiTextMetrics& metrics);
    // Where an anchor sits: 0, 0.5 or 1 across (left to right) and down (top to bottom).
    static Vector2 AnchorFractions(TextAnchor anchor);

    // Text shrinks to fit down to this size and no further.
    static constexpr int MinFitPixels = 6;

    UiTextLayout() = delete;
};

}  // namespace br
