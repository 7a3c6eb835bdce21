// Fuzz target: a level file's text through the track loader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tracks/TrackLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const br::TrackLoadResult result = br::TrackLoader::LoadText(text, "fuzz.json");
    // A loaded track is one the race may build; an error always says what is wrong.
    if (!result.Ok() && result.error.empty()) __builtin_trap();
    return 0;
}
