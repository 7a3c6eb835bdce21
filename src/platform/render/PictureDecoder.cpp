/*
 * Turns PNG or JPEG bytes into a texture in two stages. ReadHeader recognises the format by its
 * leading bytes and reads the declared size without decoding; Decode checks that size against the
 * limits, and then hands the bytes to the SDL_image loader for that one format. Failures leave the
 * texture null and put a message in the result's error.
 */
#include "platform/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>

#include "platform/render/SdlSurfaceTexture.h"
#include "platform/render/Texture.h"

namespace br {
namespace {

constexpr std::array<std::uint8_t, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The caller must make sure that four bytes are present from `at` on.
std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

std::uint32_t BigEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 8) | std::uint32_t{bytes[at + 1]};
}

// The signature, then the IHDR chunk first of all, as the format demands.
std::optional<PictureDecoder::Header> PngHeader(std::span<const std::uint8_t> bytes,
                                                std::string& error) {
    // Signature, chunk length, chunk type, then width and height: 24 bytes, with the type at 12,
    // the width at 16 and the height at 20.
    constexpr std::size_t IhdrEnd = 8 + 4 + 4 + 8;
    if (bytes.size() < IhdrEnd || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' ||
        bytes[15] != 'R') {
        error = "PNG without its IHDR header";
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    // Larger values would not fit the int fields of Header. Zero passes here and is refused by
    // Decode.
    if (width > INT_MAX || height > INT_MAX) {
        error = "PNG declares an impossible size";
        return std::nullopt;
    }
    return PictureDecoder::Header{PictureDecoder::Format::Png, static_cast<int>(width),
                                  static_cast<int>(height)};
}

bool IsStartOfFrame(std::uint8_t marker) {
    // SOF0 to SOF15, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments after SOI up to the first start-of-frame, which holds the size.
std::optional<PictureDecoder::Header> JpegHeader(std::span<const std::uint8_t> bytes,
                                                 std::string& error) {
    std::size_t at = 2;
    while (at < bytes.size()) {
        if (bytes[at] != 0xFF) break;
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;  // fill bytes
        if (at >= bytes.size()) break;
        const std::uint8_t marker = bytes[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) break;  // end of image or scan before any frame
        if (at + 2 > bytes.size()) break;
        const std::uint32_t length = BigEndian16(bytes, at);
        // The length counts its own two bytes, so less than 2 is malformed; the second test keeps
        // the whole segment inside the data before anything in it is read.
        if (length < 2 || at + length > bytes.size()) break;
        if (IsStartOfFrame(marker)) {
            // Seven bytes cover the length (2), the sample precision (1), the height (2) and the
            // width (2). Height comes first: 00 11 08 01 E0 02 80 declares 640 wide and 480 high.
            if (length < 7) break;
            const int height = static_cast<int>(BigEndian16(bytes, at + 3));
            const int width = static_cast<int>(BigEndian16(bytes, at + 5));
            return PictureDecoder::Header{PictureDecoder::Format::Jpeg, width, height};
        }
        at += length;
    }
    error = "JPEG without a readable frame header";
    return std::nullopt;
}

}  // namespace

std::optional<PictureDecoder::Header> PictureDecoder::ReadHeader(
    std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() >= PngSignature.size() &&
        std::equal(PngSignature.begin(), PngSignature.end(), bytes.begin())) {
        return PngHeader(bytes, error);
    }
    // The third byte starts the next marker, which is where JpegHeader begins its walk.
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return JpegHeader(bytes, error);
    }
    error = bytes.empty() ? "no bytes" : "neither PNG nor JPEG";
    return std::nullopt;
}

PictureDecoder::Result PictureDecoder::Decode(std::span<const std::uint8_t> bytes) {
    Result result;
    const std::optional<Header> header = ReadHeader(bytes, result.error);
    if (!header) return result;
    // The product is taken in 64 bits so it cannot overflow. Both limits apply: 4096x1024 is
    // exactly MaxPixels and passes, while 4096x1025 is refused although each side is allowed.
    if (header->width <= 0 || header->height <= 0 || header->width > MaxSide ||
        header->height > MaxSide || std::int64_t{header->width} * header->height > MaxPixels) {
        result.error = "picture of " + std::to_string(header->width) + "x" +
                       std::to_string(header->height) + " is outside the limits (sides up to " +
                       std::to_string(MaxSide) + ", " + std::to_string(MaxPixels) + " pixels)";
        return result;
    }
    // SDL takes the length as an int, so this must precede the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        result.error = "picture too large";
        return result;
    }
    // The stream reads the caller's memory in place, so `bytes` has to stay valid until it is
    // closed.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        result.error = SDL_GetError();
        return result;
    }
    SDL_Surface* surface =
        header->format == Format::Png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source);
    // The loaders leave the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(source);
    if (surface == nullptr) {
        result.error = std::string("does not decode: ") + IMG_GetError();
        return result;
    }
    // The limits were checked against the header alone; a surface of another size has not passed
    // them.
    if (surface->w != header->width || surface->h != header->height) {
        SDL_FreeSurface(surface);
        result.error = "decoded size differs from the header";
        return result;
    }
    result.texture = TextureFromSurface(surface, "downloaded");
    if (!result.texture) result.error = "could not be converted";
    return result;
}

}  // namespace br
