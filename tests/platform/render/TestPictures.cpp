/*
 * Makes small PNG and JPEG files in memory with SDL_image, so tests need no picture files on disk.
 * Filled creates a surface of one colour, Encode writes it to a buffer and frees it, and the
 * public functions join the two. PngDeclaring then overwrites the size fields of a finished PNG.
 */
#include "TestPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

namespace {

// The caller owns the surface, and here Encode takes it over and frees it.
SDL_Surface* Filled(int width, int height, std::uint32_t rgba) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(surface, nullptr, rgba);
    return surface;
}

std::string Encode(SDL_Surface* surface, bool jpeg) {
    // The memory stream cannot grow, so the buffer starts at the raw pixel size plus 4096 bytes
    // for headers. A 40 x 30 picture gets 8896.
    std::vector<char> buffer(static_cast<std::size_t>(surface->w) * surface->h * 4 + 4096);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (jpeg) {
        IMG_SaveJPG_RW(surface, out, 0, 90);
    } else {
        IMG_SavePNG_RW(surface, out, 0);
    }
    // The write position is the file's length and has to be read before the stream is closed.
    const Sint64 size = SDL_RWtell(out);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return std::string(buffer.data(), static_cast<std::size_t>(size > 0 ? size : 0));
}

// PNG stores numbers with the highest byte first, so 100000 becomes 00 01 86 A0.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

}  // namespace

std::string TestPictures::Png(int width, int height, std::uint32_t rgba) {
    return Encode(Filled(width, height, rgba), false);
}

std::string TestPictures::Jpeg(int width, int height) {
    return Encode(Filled(width, height, 0xCC6633FFu), true);
}

std::string TestPictures::PngDeclaring(int width, int height) {
    std::string bytes = Png(4, 4);
    // The width follows the 8-byte signature, the chunk's length and its type, at byte 16, with
    // the height at 20. The chunk's checksum is left as it was, so even a plausible size does not
    // make a file that decodes.
    PutBigEndian(bytes, 16, static_cast<std::uint32_t>(width));
    PutBigEndian(bytes, 20, static_cast<std::uint32_t>(height));
    return bytes;
}
