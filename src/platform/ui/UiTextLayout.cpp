/*
 * Breaks text into lines, finds a size at which they fit a box, and positions them. Wrap does the
 * splitting for both FitPixelSize and Place, so a size found by the first holds for the second
 * when text, box and wrap setting are the same. All widths and heights come from the UiTextMetrics
 * passed in, and nothing is kept between calls.
 */
#include "platform/ui/UiTextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiTextMetrics.h"

namespace br {

// Relies on the anchors being numbered row by row, three to a row from the top left: index 5 gives
// column 2 and row 1, so (1, 0.5).
Vector2 UiTextLayout::AnchorFractions(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vector2(static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f);
}

std::vector<std::string> UiTextLayout::Wrap(std::string_view text, float maxWidth, int pixelSize,
                                            UiTextMetrics& metrics) {
    const auto measure = [&](std::string_view line) {
        return static_cast<float>(metrics.Measure(line, pixelSize));
    };
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The bound includes text.size(), so empty text gives one empty line and "a\n" gives "a" and
    // an empty line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (maxWidth <= 0.0f || measure(paragraph) <= maxWidth) {
            lines.emplace_back(paragraph);
        } else {
            std::string line;
            std::size_t word = 0;
            while (word < paragraph.size()) {
                std::size_t next = paragraph.find(' ', word);
                if (next == std::string_view::npos) next = paragraph.size();
                const std::string_view piece = paragraph.substr(word, next - word);
                // An empty line takes the word whatever its width, which is how a word wider than
                // maxWidth gets a line of its own instead of being split.
                std::string candidate = line.empty() ? std::string(piece) : line + " ";
                if (!line.empty()) candidate.append(piece);
                if (!line.empty() && measure(candidate) > maxWidth) {
                    lines.push_back(line);
                    line = std::string(piece);
                } else {
                    line = std::move(candidate);
                }
                word = next + 1;
            }
            // The loop pushes a line only when the next word overflows it, so the last one is
            // still pending here.
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

int UiTextLayout::FitPixelSize(std::string_view text, int pixelSize, Vector2 boxSize, bool wrap,
                               UiTextMetrics& metrics) {
    if (!metrics.ready() || text.empty() || boxSize.x <= 0.0f || boxSize.y <= 0.0f) {
        return pixelSize;
    }
    // The widest line and the block's height at a size, wrapped or on the lines as written.
    struct Extent {
        float width = 0.0f;
        float height = 0.0f;
    };
    const auto extent = [&](int size, bool wrapped) {
        const std::vector<std::string> lines =
            Wrap(text, wrapped ? boxSize.x : 0.0f, size, metrics);
        Extent e;
        e.height = static_cast<float>(metrics.LineSkip(size)) * static_cast<float>(lines.size());
        for (const std::string& line : lines) {
            e.width = std::max(e.width, static_cast<float>(metrics.Measure(line, size)));
        }
        return e;
    };
    // Half a pixel of slack, as the box's edges fall between pixels.
    const auto fits = [&](int size) {
        const Extent e = extent(size, wrap);
        return e.width <= boxSize.x + 0.5f && e.height <= boxSize.y + 0.5f;
    };
    if (fits(pixelSize)) return pixelSize;
    const int smallest = std::min(pixelSize, MinFitPixels);
    // Text grows nearly in proportion to its size, so the overflow at the wanted size says
    // where it fits, without measuring at every size in between (each new size costs a font).
    // Two ways are weighed: the lines it wraps to now, shrunk, or the lines as written.
    const auto scaled = [&](const Extent& e) {
        // Text 300 wide and 40 high at size 40, in a box of 150 by 50, gives min(0.5, 1.25) = 0.5
        // and so size 20. The floor of 1 avoids dividing by zero when the text has no width.
        const float ratio =
            std::min(boxSize.x / std::max(e.width, 1.0f), boxSize.y / std::max(e.height, 1.0f));
        return std::clamp(static_cast<int>(static_cast<float>(pixelSize) * ratio), smallest,
                          pixelSize - 1);
    };
    const int onWrapped = scaled(extent(pixelSize, wrap));
    // Shrinking the wrapped lines suits a block that is too tall; shrinking the written lines can
    // win when smaller text needs fewer breaks.
    const int onWritten = wrap ? scaled(extent(pixelSize, false)) : onWrapped;
    const int larger = std::max(onWrapped, onWritten);
    const int smaller = std::min(onWrapped, onWritten);
    if (fits(larger)) return larger;
    // Both estimates can be slightly off because sizes are whole and words break differently at
    // each size, so the search steps down from the smaller one. The smallest size is returned
    // without a test, even if the text still overflows.
    for (int size = smaller; size > smallest; --size) {
        if (fits(size)) return size;
    }
    return smallest;
}

std::vector<UiTextLayout::Line> UiTextLayout::Place(std::string_view text, int pixelSize,
                                                    Vector2 boxMin, Vector2 boxSize,
                                                    TextAnchor anchor, bool wrap,
                                                    UiTextMetrics& metrics) {
    std::vector<Line> placed;
    if (!metrics.ready() || text.empty()) return placed;
    const std::vector<std::string> lines = Wrap(text, wrap ? boxSize.x : 0.0f, pixelSize, metrics);
    const float lineSkip = static_cast<float>(metrics.LineSkip(pixelSize));
    const float blockHeight = lineSkip * static_cast<float>(lines.size());
    const Vector2 anchorAt = AnchorFractions(anchor);
    // Top of the block: at the box top, centred, or resting on the box bottom.
    const float boxTop = boxMin.y + boxSize.y;
    // In a box 100 high from y = 0, a block of 40 anchored in the middle starts at 100 - 60 * 0.5
    // = 70. A block taller than the box makes the difference negative, so it spills out on the
    // side away from the anchor, or on both when centred.
    float top = std::round(boxTop - (boxSize.y - blockHeight) * anchorAt.y);
    for (const std::string& line : lines) {
        if (!line.empty()) {
            const float width = static_cast<float>(metrics.Measure(line, pixelSize));
            const float height = static_cast<float>(metrics.LineHeight(line, pixelSize));
            const float left = std::round(boxMin.x + (boxSize.x - width) * anchorAt.x);
            placed.push_back(Line{line, Vector2(left, top - height), Vector2(width, height)});
        }
        // Moves down for empty lines too, which keeps blank lines visible as gaps.
        top -= lineSkip;
    }
    return placed;
}

}  // namespace br
