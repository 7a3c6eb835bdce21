// Fuzz target: any bytes as a downloaded picture. A picture either decodes to a texture of the
// size its header declares, within the caps, or yields no texture and a message.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/render/PictureDecoder.h"
#include "platform/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const br::PictureDecoder::Result result =
        br::PictureDecoder::Decode(std::span<const std::uint8_t>(data, size));
    if (!result) {
        if (result.error.empty()) __builtin_trap();
        return 0;
    }
    const br::Texture& texture = *result.texture;
    if (texture.width() <= 0 || texture.width() > br::PictureDecoder::MaxSide ||
        texture.height() <= 0 || texture.height() > br::PictureDecoder::MaxSide ||
        texture.pixels().size() !=
            static_cast<std::size_t>(texture.width()) * texture.height() * 4) {
        __builtin_trap();
    }
    return 0;
}
