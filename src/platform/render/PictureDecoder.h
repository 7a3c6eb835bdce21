#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace br {

class Texture;

// Turns downloaded bytes into a texture. Only PNG and JPEG are accepted, and their size is
// read from the header first: anything else, a picture larger than the caps, or bytes that do
// not decode give no texture and a message, so a hostile download never reaches a decoder it
// was not meant for and never allocates more than the caps allow.
class PictureDecoder {
public:
    static constexpr int MaxSide = 4096;
    // 16 MiB decoded, so the dozen pictures a configuration names stay within 200 MiB.
    static constexpr std::int64_t MaxPixels = 2048LL * 2048LL;

    enum class Format { Png, Jpeg };
    struct Header {
        Format format = Format::Png;
        int width = 0;
        int height = 0;
    };
    struct Result {
        std::shared_ptr<Texture> texture;
        std::string error;  // empty when decoded
        explicit operator bool() const { return texture != nullptr; }
    };

    // The format and size the bytes declare; nullopt, with `error` set, when they are not a
    // PNG or JPEG whose header can be read.
    static std::optional<Header> ReadHeader(std::span<const std::uint8_t> bytes,
                                            std::string& error);
    static Result Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace br
