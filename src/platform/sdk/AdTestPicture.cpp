/*
 * Computes a test card pixel by pixel with integer arithmetic and keeps the finished texture. The
 * first Get runs Make, which asks PixelAt for each colour row by row; later calls share that
 * texture.
 */
#include "platform/sdk/AdTestPicture.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"

namespace br {
namespace {

using Rgb = std::array<std::uint8_t, 3>;

// The seven bars of a test card, left to right.
constexpr std::array<Rgb, 7> Bars = {{{192, 192, 192},
                                      {192, 192, 0},
                                      {0, 192, 192},
                                      {0, 192, 0},
                                      {192, 0, 192},
                                      {192, 0, 0},
                                      {0, 0, 192}}};

constexpr int Frame = 6;
constexpr int Checker = 12;

Rgb PixelAt(int x, int y) {
    const int w = AdTestPicture::Width;
    const int h = AdTestPicture::Height;
    // Tested first, so the frame covers the edges of all three zones. Inside it the bars take rows
    // 6 to 107, the ramp 108 to 143 and the checkerboard 144 to 173.
    if (x < Frame || y < Frame || x >= w - Frame || y >= h - Frame) return {255, 255, 255};
    const int barsEnd = h * 3 / 5;
    const int rampEnd = h * 4 / 5;
    // The index stays within the seven bars: the last inner column, 313, gives 2191 / 320 = 6.
    if (y < barsEnd) return Bars[static_cast<std::size_t>(x * 7 / w)];
    if (y < rampEnd) {
        // The divisor, 307, is the last inner offset, so x = 6 gives 0 and x = 313 gives exactly
        // 255.
        const auto grey = static_cast<std::uint8_t>(255 * (x - Frame) / (w - 2 * Frame - 1));
        return {grey, grey, grey};
    }
    const bool light = ((x / Checker) + (y / Checker)) % 2 == 0;
    return light ? Rgb{235, 235, 235} : Rgb{20, 20, 20};
}

std::shared_ptr<const Texture> Make() {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(AdTestPicture::Width) * AdTestPicture::Height * 4);
    for (int y = 0; y < AdTestPicture::Height; ++y) {
        for (int x = 0; x < AdTestPicture::Width; ++x) {
            const Rgb rgb = PixelAt(x, y);
            rgba.insert(rgba.end(), {rgb[0], rgb[1], rgb[2], 255});
        }
    }
    std::shared_ptr<Texture> texture =
        Texture::FromPixels(AdTestPicture::Width, AdTestPicture::Height, rgba);
    // Sharp edges between the bars however far the page scales the card.
    texture->SetFilter(Texture::Filter::Nearest);
    texture->SetRepeat(false);
    return texture;
}

}  // namespace

std::shared_ptr<const Texture> AdTestPicture::Get() {
    static const std::shared_ptr<const Texture> picture = Make();
    return picture;
}

}  // namespace br
