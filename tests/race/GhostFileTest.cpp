/*
 * Checks how a ghost recording is sampled over time and how it is written to and read back from
 * its binary file. The tests share one small recording of three poses, whose round numbers let the
 * expected values be worked out by hand. The damage tests encode it in memory, alter chosen bytes
 * and expect decoding to refuse the result with a particular reason. Where the altered field is
 * checked after the checksum, the bytes must be resealed last, or the checksum would be the reason
 * given. The remaining tests go through real files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <zlib.h>
#include <glm/gtc/quaternion.hpp>

#include "TempDir.h"
#include "race/GhostFile.h"
#include "race/GhostRecording.h"

using namespace br;

namespace {

// Three poses a second apart at 1 Hz: along z, turning a quarter round about y, steering.
GhostRecording ThreeSamples(int level = 4) {
    // Three samples at 1 Hz sit at 0, 1 and 2 s. The level is a parameter because loading compares
    // it with the level asked for.
    GhostRecording recording;
    recording.level = level;
    recording.bus = 2;
    recording.sampleRate = 1.0f;
    const Vector3 up(0.0f, 1.0f, 0.0f);
    recording.samples = {
        {Vector3(0.0f, 0.0f, 0.0f), glm::angleAxis(0.0f, up), 0.0f},
        {Vector3(0.0f, 0.0f, 10.0f), glm::angleAxis(glm::radians(90.0f), up), 20.0f},
        {Vector3(4.0f, 0.0f, 10.0f), glm::angleAxis(glm::radians(90.0f), up), -10.0f},
    };
    return recording;
}

// Stores the value lowest byte first whatever the machine's own order, so 7 becomes 07 00 00 00.
// The caller must leave four bytes from `at` on, as nothing is resized.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Writes a fresh checksum, so a test reaches the check after it.
void Reseal(std::vector<std::uint8_t>& bytes) {
    // The checksum is the last field and covers everything before it, so `body` is both the length
    // to sum and the offset to write at. The buffer must hold at least ChecksumSize bytes, or the
    // unsigned subtraction wraps round.
    const std::size_t body = bytes.size() - GhostFile::ChecksumSize;
    PutU32(bytes, body, static_cast<std::uint32_t>(crc32(0L, bytes.data(), body)));
}

}  // namespace

TEST(GhostRecordingTest, PosesBetweenSamplesAreInterpolatedAndTheEndsHold) {
    const GhostRecording recording = ThreeSamples();
    // Half way between the first two samples: z runs from 0 to 10 and gives 5, steer runs from 0
    // to 20 and gives 10.
    const GhostPose half = recording.PoseAt(0.5);
    EXPECT_NEAR(half.position.z, 5.0f, 1e-4f);
    EXPECT_NEAR(half.steer, 10.0f, 1e-4f);
    // Slerp: half way round the quarter turn is 45 degrees, not a shortened lerp.
    EXPECT_NEAR(glm::degrees(glm::angle(half.rotation)), 45.0f, 1e-2f);
    // A plain blend of two quaternions comes out shorter than 1 and would scale whatever it
    // rotates.
    EXPECT_NEAR(glm::length(half.rotation), 1.0f, 1e-5f);

    // 1.25 s is a quarter of the way from the second sample to the third, so x, going from 0 to 4,
    // is 1.
    EXPECT_NEAR(recording.PoseAt(1.25).position.x, 1.0f, 1e-4f);
    EXPECT_EQ(recording.PoseAt(-3.0).position, recording.samples.front().position);
    EXPECT_EQ(recording.PoseAt(99.0).position, recording.samples.back().position);
    // Three samples enclose two intervals of one second, so the length is 2 s and not 3.
    EXPECT_DOUBLE_EQ(recording.Duration(), 2.0);
    // With no samples there is no end pose to hold, and the origin is returned instead.
    EXPECT_EQ(GhostRecording{}.PoseAt(1.0).position, Vector3(0.0f));
}

TEST(GhostFileTest, WhatIsSavedLoadsBackTheSame) {
    br::testing::TempDir dir;
    // The ghosts folder is not created here, so saving has to make it.
    const std::filesystem::path file = dir.Path() / "ghosts" / "4.ghost";
    const GhostRecording recording = ThreeSamples();
    std::string error;
    ASSERT_TRUE(GhostFile::Save(file, recording, error)) << error;
    EXPECT_EQ(std::filesystem::file_size(file),
              GhostFile::HeaderSize + 3 * GhostFile::SampleSize + GhostFile::ChecksumSize);

    const GhostFile::Loaded loaded = GhostFile::Load(file, 4);
    ASSERT_TRUE(loaded.recording) << loaded.error;
    EXPECT_EQ(loaded.recording->level, 4);
    EXPECT_EQ(loaded.recording->bus, 2);
    EXPECT_EQ(loaded.recording->sampleRate, 1.0f);
    ASSERT_EQ(loaded.recording->samples.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded.recording->samples[i].position, recording.samples[i].position);
        // The rotation is allowed a small rounding difference, while position and steer must come
        // back exactly equal.
        EXPECT_NEAR(loaded.recording->samples[i].rotation.w, recording.samples[i].rotation.w,
                    1e-6f);
        EXPECT_EQ(loaded.recording->samples[i].steer, recording.samples[i].steer);
    }
}

TEST(GhostFileTest, ASaveReplacesTheOldGhostAndLeavesNoTemporaryFile) {
    br::testing::TempDir dir;
    const std::filesystem::path file = dir.Path() / "ghosts" / "4.ghost";
    std::string error;
    GhostRecording longer = ThreeSamples();
    // The first ghost is the longer one, so a save that wrote over it without shortening the file
    // would leave old samples behind and the size would not fit a count of 3.
    longer.samples.resize(40);
    ASSERT_TRUE(GhostFile::Save(file, longer, error)) << error;
    ASSERT_TRUE(GhostFile::Save(file, ThreeSamples(), error)) << error;

    EXPECT_EQ(GhostFile::Load(file, 4).recording->samples.size(), 3u);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"4.ghost"});
}

TEST(GhostFileTest, NoFileIsNoGhostAndNoError) {
    br::testing::TempDir dir;
    const GhostFile::Loaded loaded = GhostFile::Load(dir.Path() / "ghosts" / "1.ghost", 1);
    EXPECT_FALSE(loaded.recording);
    // The empty error is what tells a level without a ghost from a ghost that was refused, since
    // both come back without a recording.
    EXPECT_EQ(loaded.error, "");
}

TEST(GhostFileTest, SavingWhereNoFolderCanBeMadeSaysWhy) {
    br::testing::TempDir dir;
    // A plain file already holds the folder's name, so creating the folder fails whatever the
    // permissions are.
    std::ofstream(dir.Path() / "ghosts") << "a file where the folder would go";
    std::string error;
    EXPECT_FALSE(GhostFile::Save(dir.Path() / "ghosts" / "1.ghost", ThreeSamples(1), error));
    EXPECT_NE(error.find("ghosts"), std::string::npos) << error;
}

// One way to spoil an encoded ghost: `damage` edits the bytes in place and may change their
// number.
struct DamageCase {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    // Part of the reason the refusal gives.
    const char* why;
};

class GhostFileDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(GhostFileDamageTest, ADamagedOrForeignFileIsRefusedWithItsReason) {
    std::vector<std::uint8_t> bytes = GhostFile::Encode(ThreeSamples(4));
    // The untouched bytes must decode first, so that the refusal below can only come from the
    // damage.
    ASSERT_TRUE(GhostFile::Decode(bytes, 4).recording);
    GetParam().damage(bytes);
    const GhostFile::Loaded loaded = GhostFile::Decode(bytes, 4);
    EXPECT_FALSE(loaded.recording);
    EXPECT_NE(loaded.error.find(GetParam().why), std::string::npos) << loaded.error;
}

// The cases also fix the order of the checks. Truncated, Padded and NotAGhost leave the checksum
// stale and still expect their own reasons, so size and signature are examined before it.
INSTANTIATE_TEST_SUITE_P(
    Damage, GhostFileDamageTest,
    ::testing::Values(
        DamageCase{"Empty", [](auto& b) { b.clear(); }, "shorter than"},
        DamageCase{"Truncated", [](auto& b) { b.resize(b.size() - 7); }, "truncated"},
        DamageCase{"Padded", [](auto& b) { b.push_back(0); }, "truncated"},
        DamageCase{"AlteredSample", [](auto& b) { b[GhostFile::HeaderSize + 5] ^= 0x40; },
                   "checksum"},
        DamageCase{"AlteredChecksum", [](auto& b) { b.back() ^= 1; }, "checksum"},
        DamageCase{"NotAGhost", [](auto& b) { std::memcpy(b.data(), "PNG\r\n\x1a\n\0", 8); },
                   "not a ghost"},
        DamageCase{"LaterVersion",
                   [](auto& b) {
                       // The version is the four bytes at offset 8, right behind the eight that
                       // NotAGhost overwrites.
                       PutU32(b, 8, 2);
                       Reseal(b);
                   },
                   "version 2"},
        DamageCase{"OtherLevel",
                   [](auto& b) {
                       // The file is sound in itself but belongs to level 7, while the test
                       // decodes for level 4.
                       PutU32(b, 12, 7);
                       Reseal(b);
                   },
                   "level 7, not level 4"},
        // A count that would have the reader allocate gigabytes is refused before that.
        DamageCase{"HugeCount",
                   [](auto& b) {
                       PutU32(b, 24, 0xFFFFFFFFu);
                       Reseal(b);
                   },
                   "more than"},
        DamageCase{"CountAgainstSize",
                   [](auto& b) {
                       // The count says 2 but the bytes of three samples follow, so the size is
                       // one sample too large; any mismatch is reported as truncated, as in the
                       // padded case.
                       PutU32(b, 24, 2);
                       Reseal(b);
                   },
                   "truncated"},
        DamageCase{"NoRate",
                   [](auto& b) {
                       // At 0 Hz the two intervals between the samples would have no finite
                       // length.
                       PutU32(b, 20, std::bit_cast<std::uint32_t>(0.0f));
                       Reseal(b);
                   },
                   "sample rate"},
        DamageCase{"NotANumber",
                   [](auto& b) {
                       // This lands on the second 32-bit value of the first sample. With the
                       // checksum renewed, only a look at the values themselves can find it, and
                       // the reason names the sample by its index.
                       PutU32(b, GhostFile::HeaderSize + 4,
                              std::bit_cast<std::uint32_t>(std::nanf("")));
                       Reseal(b);
                   },
                   "sample 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GhostFileTest, AFileLargerThanAnHoursGhostIsRefusedUnread) {
    br::testing::TempDir dir;
    const std::filesystem::path file = dir.Path() / "3.ghost";
    std::ofstream(file) << "x";
    // One byte over the largest size allowed. Apart from the first byte the file is zeros, so a
    // reader that went by the contents would give another reason than the length.
    std::filesystem::resize_file(file, GhostFile::HeaderSize +
                                           GhostRecording::MaxSamples * GhostFile::SampleSize +
                                           GhostFile::ChecksumSize + 1);
    const GhostFile::Loaded loaded = GhostFile::Load(file, 3);
    EXPECT_FALSE(loaded.recording);
    EXPECT_NE(loaded.error.find("more than an hour"), std::string::npos) << loaded.error;
}
