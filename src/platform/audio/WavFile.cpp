/*
 * Turns a clip's float samples into a RIFF file: a 44-byte header written field by field, then the
 * samples as 16-bit integers. Put32 and Put16 emit the low byte first whatever the host's byte
 * order, as the format demands.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/audio/AudioClip.h"

namespace br {
namespace {

void Put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff), static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}

void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

}  // namespace

bool WavFile::Write(const std::string& path, const AudioClip& clip) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.frequency());
    const auto dataBytes = static_cast<std::uint32_t>(clip.data().size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36. A clip of 1000 samples gives 2000 data bytes and 2036 here.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : clip.data()) {
        // Samples beyond the range would overflow 16 bits.
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        Put16(out, static_cast<std::uint16_t>(
                       static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
    }
    return static_cast<bool>(out);
}

}  // namespace br
