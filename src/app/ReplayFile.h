#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/vehicle/DriveInput.h"

namespace br {

// One recorded race: what it was started with, the input the bus drove with at every fixed
// physics step, and the presses of the race's buttons and of the keys it reads itself by frame.
// Played back on fixed 1/60 s frames from the same seed, it runs the same race again.
//
// On disk (little-endian): the magic "BUSRPLAY", a format version, the identity of the build
// that recorded it, level, bus, mode, seed, the coin balance at the start, the frame count,
// whether the level ended in the last frame, the step count, the steps as runs of equal
// inputs, the events (frame, kind, before-frame mark, path), and an FNV-1a checksum of
// everything before it.
struct ReplayFile {
    static constexpr std::uint16_t Version = 2;
    // An hour of play at 60 frames a second; a recording stops there.
    static constexpr std::uint32_t MaxFrames = 60u * 3600u;
    static constexpr std::uint32_t MaxEvents = 100000;
    static constexpr std::size_t MaxPathLength = 512;
    static constexpr std::uintmax_t MaxFileBytes = 8u * 1024u * 1024u;

    enum class EventKind : std::uint8_t {
        // A button of the race was pressed (by pointer, key or pad); `path` names it.
        Press = 1,
        // The window lost the focus, which pauses a running race.
        FocusLost = 2,
        // A key the race reads by itself went down; `path` is its name ("P", "Space").
        Key = 3,
    };
    struct Event {
        std::uint32_t frame = 0;
        EventKind kind = EventKind::Press;
        // The button's object path from its scene root, names joined by '/', or the key's name.
        std::string path;
        // It happened before frame `frame` began (a script's click, a window's focus loss),
        // not inside it: such a press changes that frame's time already.
        bool beforeFrame = false;

        bool operator==(const Event&) const = default;
    };

    // Who recorded it: version, compiler and build type. Floating-point results may differ
    // between builds, so a replay from another one is played with a warning.
    std::string build;
    int level = 1;
    int bus = 0;
    bool singlePlayer = true;
    std::uint64_t seed = 0;
    std::int32_t coinsBefore = 0;
    std::uint32_t frameCount = 0;
    // The level ended (completed or failed) in the last frame; false when the recording was
    // cut short (the window closed, the race was left, or the frame cap was reached).
    bool levelEnded = false;
    std::vector<DriveInput> steps;
    std::vector<Event> events;

    // This build's identity, as written into new recordings.
    static std::string ThisBuild();
    // The checksum a file ends in, over the bytes before it.
    static std::uint64_t Checksum(const std::uint8_t* data, std::size_t size);

    std::vector<std::uint8_t> Encode() const;
    // The replay in `bytes`, or nullopt with `error` saying what is wrong with it.
    static std::optional<ReplayFile> Decode(const std::vector<std::uint8_t>& bytes,
                                            std::string& error);

    // Writes to a temporary file beside `path` and renames it over `path`, so a reader never
    // sees half a file. Returns an empty string, or what went wrong.
    std::string Save(const std::filesystem::path& path) const;
    // Reads at most MaxFileBytes; the error names no file (the caller does).
    static std::optional<ReplayFile> Load(const std::filesystem::path& path, std::string& error);
};

}  // namespace br
