// Fuzz target: a replay file's contents through the decoder. The input is the file without its
// closing checksum, which the target writes, so the fuzzer reaches the fields behind it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    const std::uint64_t checksum = br::ReplayFile::Checksum(bytes.data(), bytes.size());
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(checksum >> (8 * i)));

    std::string error;
    const auto replay = br::ReplayFile::Decode(bytes, error);
    // A refusal always says why.
    if (!replay) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    // What is accepted writes back into a file that reads as the same replay.
    const std::vector<std::uint8_t> encoded = replay->Encode();
    std::string again;
    const auto copy = br::ReplayFile::Decode(encoded, again);
    if (!copy || copy->Encode() != encoded) __builtin_trap();
    return 0;
}
