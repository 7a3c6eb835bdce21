#pragma once

#include <string_view>

namespace br {

// How big text comes out in the font the interface is drawn with, in pixels. The renderer's
// text cache measures with the real font; tests measure with a fixed-width stand-in.
class UiTextMetrics {
public:
    virtual ~UiTextMetrics() = default;

    // False when there is no font: text is then left out.
    virtual bool ready() const = 0;
    // Width of one line of `text` at that size.
    virtual int Measure(std::string_view text, int pixelSize) = 0;
    // Distance between two baselines at that size.
    virtual int LineSkip(int pixelSize) = 0;
    // Height of `text` drawn as one line at that size.
    virtual int LineHeight(std::string_view text, int pixelSize) = 0;
};

}  // namespace br
