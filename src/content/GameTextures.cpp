/*
 * Paints pictures from arithmetic on pixel coordinates, with no image read. A method passes a key
 * and a lambda to TextureFactory::Shared; that lambda sets up colours and proportions, then gives
 * Paint or PaintRound a second lambda that returns the colour of one pixel. Many shapes are laid
 * out in u and v, shares of the picture from 0 to 1, so they scale with its size. Wrapping, where
 * it matters, is set before the texture is handed out, since callers share it.
 */
#include "content/GameTextures.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/render/Texture.h"
#include "platform/render/TextureFactory.h"

namespace br {
namespace {

// Alpha is left alone, so grain and fading change the brightness but never the opacity.
Color Shade(Color c, float amount) {
    return Color{c.r * amount, c.g * amount, c.b * amount, c.a};
}

// Blends alpha along with the colour; SteeringWheel then overwrites the alpha with its own.
Color Mix(Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t};
}

// Signed distance from `p` to the segment a-b, minus half its width.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    const Vector2 ab = b - a;
    // Clamping the projection to the segment gives the line rounded ends. The ends must differ,
    // since this divides by the squared length.
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - halfWidth;
}

// Capital letters five pixels wide and seven high, one row per string from the top.
struct Glyph {
    char letter;
    // Rows need five characters each, as columns are read without a length check.
    const char* rows[7];
};

constexpr Glyph FinishGlyphs[] = {
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
};

// A letter without a glyph comes out blank, so a new word on the banner needs its letters added to
// the table.
bool GlyphPixel(char letter, int column, int row) {
    for (const Glyph& glyph : FinishGlyphs) {
        if (glyph.letter == letter) return glyph.rows[row][column] == '#';
    }
    return false;
}

}  // namespace

std::shared_ptr<Texture> GameTextures::LaneMarkings(int laneCount, int width, int height) {
    // The key holds the arguments as asked, before the clamps below: 0 lanes and 1 lane look the
    // same but have separate keys.
    return TextureFactory::Shared(std::tuple{laneCount, width, height}, [&] {
        laneCount = glm::max(laneCount, 1);
        width = glm::max(width, 16);
        height = glm::max(height, 16);
        const Color asphalt{0.23f, 0.23f, 0.25f, 1.0f};
        const Color paint{0.93f, 0.93f, 0.9f, 1.0f};
        const float line = 0.022f;   // line width as a share of the road's width
        const float margin = 0.03f;  // from the road's edge to the edge line
        auto texture = TextureFactory::Paint(width, height, [&](int x, int y) {
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
            // The first 45% of the tile is dash and the rest is gap, so repeating it along the
            // road gives an even rhythm.
            const bool dash = v < 0.45f;
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            // Edge lines ignore `dash` and so run unbroken. At width 256 the left one covers
            // columns 8 to 12.
            bool painted = (u >= margin && u <= margin + line) ||
                           (u >= 1.0f - margin - line && u <= 1.0f - margin);
            // Only the inner borders are visited. Two lanes give one line at u = 0.5, columns 125
            // to 130 of 256; one lane gives none.
            for (int lane = 1; lane < laneCount && dash; ++lane) {
                const float centre = static_cast<float>(lane) / static_cast<float>(laneCount);
                if (std::abs(u - centre) <= line * 0.5f) painted = true;
            }
            const float grain = 0.9f + 0.2f * TextureFactory::Noise(x, y, 7u);
            return Shade(painted ? paint : asphalt, grain);
        });
        texture->SetRepeat(true);
        return texture;
    });
}

std::shared_ptr<Texture> GameTextures::Grass(int size) {
    return TextureFactory::Shared(std::tuple{size}, [&] {
        size = glm::max(size, 8);
        const Color grass{0.3f, 0.55f, 0.22f, 1.0f};
        return TextureFactory::Paint(size, size, [&](int x, int y) {
            // Integer division gives each 4 x 4 block one noise value, so broad patches lie under
            // the per-pixel grain. The weights add up to 1.
            const float n = TextureFactory::Noise(x, y, 3u) * 0.6f +
                            TextureFactory::Noise(x / 4, y / 4, 5u) * 0.4f;
            return Shade(grass, 0.8f + 0.35f * n);
        });
    });
}

std::shared_ptr<Texture> GameTextures::BuildingWindows(int size, bool lit) {
    return TextureFactory::Shared(std::tuple{size, lit}, [&] {
        size = glm::max(size, 8);
        const Color wall{0.85f, 0.82f, 0.76f, 1.0f};
        const Color glass =
            lit ? Color{0.95f, 0.85f, 0.5f, 1.0f} : Color{0.16f, 0.22f, 0.32f, 1.0f};
        return TextureFactory::Paint(size, size, [&](int x, int y) {
            const float u = static_cast<float>(x) / static_cast<float>(size);
            const float v = static_cast<float>(y) / static_cast<float>(size);
            // Wall is left on all four sides, so neighbouring tiles show separate windows. At size
            // 64 the glass is columns 13 to 51 and rows 17 to 51.
            const bool window = u > 0.2f && u < 0.8f && v > 0.25f && v < 0.8f;
            const float grain = 0.94f + 0.08f * TextureFactory::Noise(x, y, 11u);
            return Shade(window ? glass : wall, grain);
        });
    });
}

std::shared_ptr<Texture> GameTextures::HazardStripes(int size) {
    return TextureFactory::Shared(std::tuple{size}, [&] {
        size = glm::max(size, 8);
        const Color red{0.85f, 0.1f, 0.08f, 1.0f};
        const Color white{0.95f, 0.95f, 0.95f, 1.0f};
        // Four stripes across the picture, leaning at 45 degrees.
        const int band = glm::max(1, size / 4);
        return TextureFactory::Paint(
            size, size, [&](int x, int y) { return ((x + y) / band) % 2 == 0 ? red : white; });
    });
}

std::shared_ptr<Texture> GameTextures::Arrows(int size) {
    return TextureFactory::Shared(std::tuple{size}, [&] {
        size = glm::max(size, 8);
        const Color back{0.0f, 0.0f, 0.0f, 1.0f};
        const Color arrow{1.0f, 0.82f, 0.1f, 1.0f};
        return TextureFactory::Paint(size, size, [&](int x, int y) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) - 0.5f;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            // A chevron: a band along u whose arms fall back towards smaller v, so its tip
            // leads.
            const float d = v - 0.45f + std::abs(u) * 0.8f;
            return (d > 0.0f && d < 0.3f) ? arrow : back;
        });
    });
}

std::shared_ptr<Texture> GameTextures::SteeringWheel(int size) {
    return TextureFactory::Shared(std::tuple{size}, [&] {
        const float s = static_cast<float>(size);
        // The rim ends one pixel inside the picture, leaving room for its soft outline. At size
        // 256, outer is 127, rimInner about 99 and hub about 30.
        const float outer = 0.5f * s - 1.0f;
        const float rimInner = outer * 0.78f;
        const float hub = outer * 0.24f;
        const float spokeHalf = outer * 0.07f;
        const Color rim{0.16f, 0.16f, 0.18f, 1.0f};
        const Color rimLight{0.30f, 0.30f, 0.34f, 1.0f};
        const Color spoke{0.55f, 0.57f, 0.62f, 1.0f};
        const Color hubColor{0.22f, 0.22f, 0.26f, 1.0f};
        const Color mark{0.85f, 0.15f, 0.12f, 1.0f};
        const Vector2 centre(0.0f);
        // The spokes reach two pixels past the rim's inner edge, plus their rounded ends, so no
        // gap shows where they meet it. The side spokes rise slightly towards the rim.
        const Vector2 left(-rimInner - 2.0f, outer * 0.05f);
        const Vector2 right(rimInner + 2.0f, outer * 0.05f);
        const Vector2 down(0.0f, -rimInner - 2.0f);
        const auto coverage = &TextureFactory::EdgeCoverage;
        return TextureFactory::PaintRound(size, [=](Vector2 p) {
            const float r = glm::length(p);
            // Front to back: hub, spokes, rim (the top mark on it), nothing.
            const float hubAlpha = coverage(r - hub);
            if (hubAlpha >= 1.0f) return hubColor;
            const float spokeD = std::min({SegmentDistance(p, centre, left, spokeHalf),
                                           SegmentDistance(p, centre, right, spokeHalf),
                                           SegmentDistance(p, centre, down, spokeHalf)});
            // The smaller coverage keeps what is both inside the outer circle and outside the
            // inner one.
            const float ringAlpha = std::min(coverage(r - outer), coverage(rimInner - r));
            // Without the test on p.y a second mark would appear at the bottom.
            const bool onMark = std::abs(p.x) < outer * 0.08f && p.y > 0.0f;
            // A lighter band along the rim's middle reads as a rounded grip.
            const float band =
                1.0f - std::abs((r - 0.5f * (outer + rimInner)) / (0.5f * (outer - rimInner)));
            Color ring = onMark ? mark : Mix(rim, rimLight, glm::clamp(band, 0.0f, 1.0f));
            ring.a = ringAlpha;
            Color under = ring;
            const float spokeAlpha = coverage(spokeD);
            if (spokeAlpha > 0.0f) {
                // Off the rim the blend starts from the spoke's own colour at zero alpha; starting
                // from the ring would darken the spoke's soft edge.
                under = Mix(ring.a > 0.0f ? ring : Color{spoke.r, spoke.g, spoke.b, 0.0f}, spoke,
                            spokeAlpha);
                under.a = std::max(ring.a, spokeAlpha);
            }
            if (hubAlpha > 0.0f) {
                Color out = Mix(under, hubColor, hubAlpha);
                // The larger coverage is the alpha, so half-covered edges that overlap do not add
                // up to a harder outline.
                out.a = std::max(under.a, hubAlpha);
                return out;
            }
            return under;
        });
    });
}

std::shared_ptr<Texture> GameTextures::EdgeGlow(int size) {
    return TextureFactory::Shared(std::tuple{size}, [&] {
        size = glm::max(size, 8);
        const float n = static_cast<float>(size);
        return TextureFactory::Paint(size, size, [&](int x, int y) {
            const float u = (static_cast<float>(x) + 0.5f) / n;
            const float v = (static_cast<float>(y) + 0.5f) / n;
            const float edge = std::min({u, 1.0f - u, v, 1.0f - v});
            // The glow reaches a fifth of the way in. Squaring softens its inner end: at 0.1 from
            // the edge, glow is 0.5 and alpha 0.25.
            const float glow = glm::clamp(1.0f - edge / 0.2f, 0.0f, 1.0f);
            return Color{1.0f, 0.08f, 0.05f, glow * glow};
        });
    });
}

std::shared_ptr<Texture> GameTextures::Chequer(int cells, int cellPixels) {
    return TextureFactory::Shared(std::tuple{cells, cellPixels}, [&] {
        cells = glm::max(cells, 1);
        cellPixels = glm::max(cellPixels, 1);
        const int size = cells * cellPixels;
        auto texture = TextureFactory::Paint(size, size, [&](int x, int y) {
            // With an even number of cells the pattern also alternates across the tile's edge:
            // column 7 of 8 is odd and the next tile starts at 0.
            const bool white = ((x / cellPixels) + (y / cellPixels)) % 2 == 0;
            return white ? Color{0.95f, 0.95f, 0.95f, 1.0f} : Color{0.06f, 0.06f, 0.07f, 1.0f};
        });
        texture->SetRepeat(true);
        return texture;
    });
}

std::shared_ptr<Texture> GameTextures::FinishBanner() {
    return TextureFactory::Shared(0, [] {
        // Six letters of 5 x 7 dots with one dot between, four pixels per dot, and a chequered
        // band of two rows above and below.
        constexpr const char* Word = "FINISH";
        constexpr int Dot = 4;
        // Must match the length of Word, as it sizes the banner and bounds the reads of the word.
        constexpr int Letters = 6;
        constexpr int Band = 2 * Dot;
        // Comes to 41 x 15 dots, or 164 x 60 pixels. The letters take 35 dots across, which leaves
        // three red dots at each side.
        const int width = (Letters * 6 + 5) * Dot;
        const int height = (7 + 4) * Dot + 2 * Band;
        const Color red{0.80f, 0.10f, 0.08f, 1.0f};
        const Color white{1.0f, 1.0f, 1.0f, 1.0f};
        const Color black{0.05f, 0.05f, 0.06f, 1.0f};
        auto texture = TextureFactory::Paint(width, height, [&](int x, int y) {
            if (y < Band || y >= height - Band) {
                // The lower band counts its rows from the bottom edge upwards, so it mirrors the
                // upper one.
                const int row = y < Band ? y / Dot : (height - 1 - y) / Dot;
                return ((x / Dot) + row) % 2 == 0 ? white : black;
            }
            const int dotX = x / Dot - 3;
            const int dotY = (y - Band) / Dot - 2;
            // Has to come before the division: -3 / 6 is 0, so the left margin would pass for the
            // first letter with a negative column.
            if (dotX < 0 || dotY < 0 || dotY >= 7) return red;
            const int letter = dotX / 6;
            const int column = dotX % 6;
            // Column 5 is the gap between letters. The right margin reaches dotX 37, where letter
            // is 6, past the end of the word.
            if (letter >= Letters || column == 5) return red;
            return GlyphPixel(Word[letter], column, dotY) ? white : red;
        });
        texture->SetRepeat(false);
        return texture;
    });
}

std::shared_ptr<Texture> GameTextures::LightPool(int width, int height) {
    return TextureFactory::Shared(std::tuple{width, height}, [&] {
        width = glm::max(width, 8);
        height = glm::max(height, 8);
        const Color warm{1.0f, 0.93f, 0.72f, 1.0f};
        auto texture = TextureFactory::Paint(width, height, [&](int x, int y) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) - 0.5f;
            // The first row (texture v = 0) is the lamp's end.
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
            // The beam widens ahead and fades with distance; both ends blend in softly.
            const float spread = 0.25f + 0.25f * v;
            // The spread is a half-width: 0.25 at the lamp and 0.5 at the far end, so brightness
            // reaches zero by the picture's sides.
            const float across = glm::clamp(1.0f - std::abs(u) / spread, 0.0f, 1.0f);
            // Rises to full over the first sixth of the length while the power term fades it:
            // about 0.76 at v = 1/6 and 0.35 at v = 0.5.
            const float along = glm::clamp(v * 6.0f, 0.0f, 1.0f) * std::pow(1.0f - v, 1.5f);
            return Shade(warm, across * along);
        });
        // Repeating would let filtering blend the lamp's end into the dark far end.
        texture->SetRepeat(false);
        return texture;
    });
}

}  // namespace br
