#pragma once

#include <cstdint>
#include <string>

// Picture files made in memory for tests that decode or serve pictures.
class TestPictures {
public:
    // A PNG of one colour (RGBA bytes).
    static std::string Png(int width, int height, std::uint32_t rgba = 0x3366CCFFu);
    static std::string Jpeg(int width, int height);
    // A small valid PNG whose header is rewritten to declare another size.
    static std::string PngDeclaring(int width, int height);
};
