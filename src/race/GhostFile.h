#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "race/GhostRecording.h"

namespace br {

// The ghost of a level's best run on disk: ghosts/<level>.ghost under the data folder.
//
// Little-endian: the magic "BUSGHOST", then 32-bit fields version, level, bus, sample rate
// (a float) and sample count; then per sample eight floats (position x y z, rotation w x y z,
// steer); then a CRC-32 of every byte before it. A file is written whole to a temporary file
// and renamed over the old one, so a kill leaves the old ghost or the new one, never half.
class GhostFile {
public:
    static constexpr std::uint32_t Version = 1;
    static constexpr std::size_t HeaderSize = 28;
    static constexpr std::size_t SampleSize = 32;
    static constexpr std::size_t ChecksumSize = 4;

    struct Loaded {
        std::optional<GhostRecording> recording;
        // Why the file was refused; empty when it loaded or there was none.
        std::string error;
    };

    // Where ghosts live: the data folder. Empty (the default, and headless runs) reads and
    // writes none.
    static void SetFolder(std::filesystem::path dataFolder);
    static const std::filesystem::path& Folder();
    static bool Enabled() { return !Folder().empty(); }
    // ghosts/<level>.ghost under the data folder.
    static std::filesystem::path PathFor(int level);

    static std::vector<std::uint8_t> Encode(const GhostRecording& recording);
    // Checks size, magic, version, level, count and checksum; `expectedLevel` 0 takes any level.
    static Loaded Decode(const std::vector<std::uint8_t>& bytes, int expectedLevel);

    // Writes atomically, creating the folder; false with the reason in `error`.
    static bool Save(const std::filesystem::path& file, const GhostRecording& recording,
                     std::string& error);
    // A missing file is no ghost and no error; anything else wrong is refused with the reason.
    static Loaded Load(const std::filesystem::path& file, int expectedLevel);

    GhostFile() = delete;
};

}  // namespace br
