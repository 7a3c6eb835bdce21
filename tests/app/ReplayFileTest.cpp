/*
 * Exercises the replay format in memory and on disk, using one sample recording as the starting
 * point. The first test encodes it, decodes it and compares the result by bits. The second spoils
 * it either before encoding or in the finished bytes, and expects the decoder to give back no
 * replay and an error containing a given phrase. The last goes through Save and Load in a
 * temporary folder, covering replacement of an existing file, a missing parent folder, an
 * oversized file and a folder in place of a file.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "DriverProcess.h"
#include "app/ReplayFile.h"

using br::DriveInput;
using br::ReplayFile;

namespace {

DriveInput Input(float throttle, float brake, float steer, float boost = 0.0f) {
    DriveInput input;
    input.throttle = throttle;
    input.brake = brake;
    input.steer = steer;
    input.boost = boost;
    return input;
}

// A recording with long runs of held pedals, a few lone steps and every kind of event.
ReplayFile Sample() {
    ReplayFile replay;
    replay.build = ReplayFile::ThisBuild();
    replay.level = 12;
    replay.bus = 3;
    replay.singlePlayer = false;
    // The largest 64-bit value: a narrower integer or a double on the way through the file would
    // not bring it back.
    replay.seed = 18446744073709551615ull;
    replay.coinsBefore = 2345;
    // Must stay above both the step count (1503) and the last event's frame (700), or the
    // untouched sample would itself be refused.
    replay.frameCount = 3000;
    replay.levelEnded = true;
    // The steps form five runs of 1000, 1, 1, 1 and 500. The second and third differ only in the
    // sign of a zero steer, which == calls equal, so an encoder that compared floats by value
    // would merge them and lose the sign.
    replay.steps.assign(1000, Input(1.0f, 0.0f, 0.0f));
    replay.steps.push_back(Input(0.25f, 0.0f, -0.0f));
    replay.steps.push_back(Input(0.25f, 0.0f, 0.0f));
    replay.steps.push_back(Input(-1.0f, 1.0f, 0.123456789f, 1.0f));
    replay.steps.insert(replay.steps.end(), 500, Input(0.0f, 0.5f, -1.0f));
    // Two events share frame 10, so equal frames must pass the order check. The last event has an
    // empty path, which the byte offsets of the unknown-event and before-frame cases below count
    // on.
    replay.events = {{10, ReplayFile::EventKind::Press, "Canvas/pauseBtn", true},
                     {10, ReplayFile::EventKind::Press, "Canvas/_pausepage/Box/ContinueBtn"},
                     {500, ReplayFile::EventKind::Key, "P"},
                     {700, ReplayFile::EventKind::FocusLost, {}}};
    return replay;
}

// Compares what == cannot: 0.0f == -0.0f is true, yet their bit patterns differ.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// Writes a fresh checksum over bytes a test changed, so that the field itself is judged.
void Resign(std::vector<std::uint8_t>& bytes) {
    // 64-bit FNV-1a over everything but the last eight bytes, which hold the checksum itself; the
    // multiplication wraps modulo 2^64.
    std::uint64_t hash = 14695981039346656037ull;
    // Written as i + 8 < size because size() - 8 is unsigned and would wrap to a huge bound for
    // fewer than eight bytes.
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    // Lowest byte first, whatever the byte order of the machine.
    for (int i = 0; i < 8; ++i)
        bytes[bytes.size() - 8 + i] = static_cast<std::uint8_t>(hash >> (8 * i));
}

std::string DecodeError(const std::vector<std::uint8_t>& bytes) {
    std::string error;
    EXPECT_FALSE(ReplayFile::Decode(bytes, error).has_value());
    return error;
}

}  // namespace

// Everything comes back bit for bit (a -0 steer is not a 0 steer to the physics), and held
// pedals cost one run however long they are held.
TEST(ReplayFileTest, EncodedAndDecodedTheRaceComesBackExactly) {
    const ReplayFile original = Sample();
    const std::vector<std::uint8_t> bytes = original.Encode();
    std::string error;
    const std::optional<ReplayFile> decoded = ReplayFile::Decode(bytes, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->build, original.build);
    EXPECT_EQ(decoded->level, 12);
    EXPECT_EQ(decoded->bus, 3);
    EXPECT_FALSE(decoded->singlePlayer);
    EXPECT_EQ(decoded->seed, original.seed);
    EXPECT_EQ(decoded->coinsBefore, 2345);
    EXPECT_EQ(decoded->frameCount, 3000u);
    EXPECT_TRUE(decoded->levelEnded);
    EXPECT_EQ(decoded->events, original.events);
    // Has to stop the test on a mismatch, since the loop indexes both vectors by the original's
    // length.
    ASSERT_EQ(decoded->steps.size(), original.steps.size());
    for (std::size_t i = 0; i < original.steps.size(); ++i) {
        const DriveInput& a = original.steps[i];
        const DriveInput& b = decoded->steps[i];
        ASSERT_EQ(Bits(a.throttle), Bits(b.throttle)) << "step " << i;
        ASSERT_EQ(Bits(a.brake), Bits(b.brake)) << "step " << i;
        ASSERT_EQ(Bits(a.steer), Bits(b.steer)) << "step " << i;
        ASSERT_EQ(Bits(a.boost), Bits(b.boost)) << "step " << i;
    }
    // Five runs of 20 bytes, not 1503 steps of 16.
    EXPECT_LT(bytes.size(), 400u);
}

// A damaged, truncated, foreign or impossible file is refused with what is wrong with it.
TEST(ReplayFileTest, BrokenFilesAreRefusedWithTheirFault) {
    using Bytes = std::vector<std::uint8_t>;
    struct Case {
        const char* what;
        std::function<Bytes()> make;
        const char* fault;
    };
    // Spoils a field before encoding, so the checksum matches the bad value and the field's own
    // check has to catch it. The change is captured by copy because the returned lambda runs
    // later, in the loop, when the argument is gone.
    const auto encoded = [](const std::function<void(ReplayFile&)>& change) {
        return [change] {
            ReplayFile replay = Sample();
            change(replay);
            return replay.Encode();
        };
    };
    // Spoils the finished bytes, so the checksum no longer matches unless the change ends with
    // Resign.
    const auto edited = [](const std::function<void(Bytes&)>& change) {
        return [change] {
            Bytes bytes = Sample().Encode();
            change(bytes);
            return bytes;
        };
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Several values sit right on a limit: an event at frame 3000 is already past the end of 3000
    // frames, whose last is 2999. Moving the first event to frame 800 puts it ahead of one at 10.
    // Step 1200 lies inside the final run (1003 to 1502), so the NaN interrupts held pedals.
    const Case cases[] = {
        {"empty", [] { return Bytes{}; }, "not a replay file"},
        {"a text file", [] { return Bytes{'{', '"', 'a', '"', '}', '\n', 0, 0, 0, 0, 0}; },
         "not a replay file"},
        {"only the mark", edited([](Bytes& b) { b.resize(9); }), "truncated"},
        {"cut short", edited([](Bytes& b) { b.resize(b.size() - 30); }), "checksum"},
        {"one byte changed", edited([](Bytes& b) { b[40] ^= 0x10; }), "checksum"},
        {"a later format", edited([](Bytes& b) {
             // The version starts right after the eight-byte mark.
             b[8] = ReplayFile::Version + 1;
             Resign(b);
         }),
         "is not the version this game reads"},
        {"bytes after the end", edited([](Bytes& b) {
             // The zeros go in ahead of the checksum, which keeps the last eight bytes its place
             // for Resign to fill.
             b.insert(b.end() - 8, 3, 0);
             Resign(b);
         }),
         "3 bytes follow"},
        {"level 16", encoded([](ReplayFile& r) { r.level = 16; }), "level 16"},
        {"level 0", encoded([](ReplayFile& r) { r.level = 0; }), "level 0"},
        {"bus 7", encoded([](ReplayFile& r) { r.bus = 7; }), "bus 7"},
        {"a negative balance", encoded([](ReplayFile& r) { r.coinsBefore = -5; }), "negative"},
        {"too many frames",
         encoded([](ReplayFile& r) { r.frameCount = ReplayFile::MaxFrames + 1; }), "frames"},
        {"more steps than frames", encoded([](ReplayFile& r) { r.frameCount = 100; }),
         "steps in 100 frames"},
        {"a NaN throttle", encoded([&](ReplayFile& r) { r.steps[1200].throttle = nan; }),
         "out-of-range throttle"},
        {"a brake past full", encoded([](ReplayFile& r) { r.steps[0].brake = 1.5f; }),
         "out-of-range brake"},
        {"an event past the end", encoded([](ReplayFile& r) { r.events.back().frame = 3000; }),
         "past the end"},
        {"events out of order", encoded([](ReplayFile& r) { r.events[0].frame = 800; }),
         "out of order"},
        {"a press of no button", encoded([](ReplayFile& r) { r.events[0].path.clear(); }),
         "no usable button"},
        {"a control character in a path",
         encoded([](ReplayFile& r) { r.events[0].path = "Canvas/\npauseBtn"; }),
         "no usable button"},
        {"a key of no name", encoded([](ReplayFile& r) { r.events[2].path = "Pause"; }),
         "names no key"},
        // The last event ends in its kind, its before-frame mark, its empty path and the
        // checksum.
        {"an unknown event", edited([](Bytes& b) {
             // Counted from the end: 8 bytes of checksum, 2 for the empty path, 1 for the mark,
             // then the kind, 12 bytes back.
             b[b.size() - 8 - 2 - 1 - 1] = 9;
             Resign(b);
         }),
         "no known kind (9)"},
        {"a before-frame mark of 2", edited([](Bytes& b) {
             b[b.size() - 8 - 2 - 1] = 2;
             Resign(b);
         }),
         "before-frame mark of 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fault is matched as a part of the message, so its other wording may change freely.
        // The case is built a second time only when the check fails.
        EXPECT_NE(DecodeError(c.make()).find(c.fault), std::string::npos)
            << "got: " << DecodeError(c.make());
    }
}

// Saving replaces a file whole or not at all, and reading never takes in more than a replay
// may hold.
TEST(ReplayFileTest, SavedByRenameAndReadWithinItsBounds) {
    TempFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.path()) / "run.replay";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before Save replaces it.
    std::ofstream(file) << "an older recording";
    ASSERT_EQ(Sample().Save(file), "");
    std::string error;
    const std::optional<ReplayFile> loaded = ReplayFile::Load(file, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->events, Sample().events);
    // Counts the folder's entries, so it has to run before the oversized file below is created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary file is left behind";

    // Save must report the missing parent folder and not create it.
    const std::filesystem::path nowhere = std::filesystem::path(folder.path()) / "gone" / "x";
    EXPECT_NE(Sample().Save(nowhere).find("cannot write"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));

    const std::filesystem::path huge = std::filesystem::path(folder.path()) / "huge.replay";
    std::ofstream(huge) << "BUSRPLAY";
    // Grows the file with zeros to one byte over the limit, the smallest size that must be
    // refused.
    std::filesystem::resize_file(huge, ReplayFile::MaxFileBytes + 1);
    EXPECT_FALSE(ReplayFile::Load(huge, error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    EXPECT_FALSE(ReplayFile::Load(folder.path(), error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}
