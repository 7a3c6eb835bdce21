#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tracks/TrackData.h"

namespace br {

struct TrackLoadResult {
    std::optional<TrackData> track;
    std::string error;  // "<file>: <json path>: <what>" when track is empty
    bool Ok() const { return track.has_value(); }
};

struct TrackSetLoadResult {
    std::vector<TrackData> tracks;  // index = level - 1
    std::string error;              // the first file's error; tracks is empty then
    bool Ok() const { return error.empty(); }
};

// Reads and validates level files (format in docs/levels.md).
class TrackLoader {
public:
    static constexpr int LevelCount = 15;

    static TrackLoadResult LoadFile(const std::filesystem::path& file);
    // `fileLabel` names the source in messages.
    static TrackLoadResult LoadText(std::string_view text, const std::string& fileLabel);
    // Loads 01.json .. 15.json from `directory`; each file's "level" must match its name.
    // Logs the error, if any.
    static TrackSetLoadResult LoadAll(const std::filesystem::path& directory);
    // LoadAll without the log line, for a thread other than the one that logs.
    static TrackSetLoadResult ReadAll(const std::filesystem::path& directory);

    // directory/NN.json
    static std::filesystem::path LevelFile(const std::filesystem::path& directory, int level);
    // levels/ in the game's data folder (DataRoot).
    static std::filesystem::path DefaultDirectory();
};

}  // namespace br
