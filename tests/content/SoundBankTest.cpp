/*
 * Checks the game's sound clips as data: that each is present, audible and within range, that
 * loops join without a click, and that they can be exported as WAV. The clips are loaded once for
 * the whole suite and shared, since the tests mostly read them. The last test unloads and reloads
 * the bank and leaves it loaded, so the other tests can run in any order around it.
 */
#include "content/SoundBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "content/ClipNames.h"
#include "platform/audio/AudioClip.h"

namespace br {
namespace {

class SoundBankTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SoundBank::Load(); }
    static void TearDownTestSuite() { SoundBank::Unload(); }
};

TEST_F(SoundBankTest, EveryClipIsThereAudibleAndClean) {
    const std::string_view names[] = {ClipNames::EngineLoop,      ClipNames::Siren,
                                      ClipNames::MenuMusic,       ClipNames::LevelSelectionMusic,
                                      ClipNames::RaceMusic,       ClipNames::WinJingle,
                                      ClipNames::FailJingle,      ClipNames::ButtonClick,
                                      ClipNames::OpponentShuffle, ClipNames::BusEngine,
                                      ClipNames::Crash,           ClipNames::Horn,
                                      ClipNames::TyreSkid};
    // Together with the lookups below, the equal count shows that the bank holds these clips and
    // no others. A new clip has to be added to this list.
    EXPECT_EQ(SoundBank::All().size(), std::size(names));
    for (std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        const auto clip = SoundBank::Get(name);
        ASSERT_NE(clip, nullptr);
        ASSERT_GT(clip->samples(), 0);
        double energy = 0.0;
        for (float s : clip->data()) {
            ASSERT_TRUE(std::isfinite(s));
            // Samples beyond 1 in size would be outside the full-scale range of float audio.
            ASSERT_LE(std::fabs(s), 1.0f);
            energy += static_cast<double>(s) * s;
        }
        // The root mean square measures loudness over the whole clip, so a single spike does not
        // pass as sound. A steady sine with a peak of 0.03 has about 0.021 and passes; one with a
        // peak of 0.02 has about 0.014 and fails.
        const double rms = std::sqrt(energy / static_cast<double>(clip->data().size()));
        EXPECT_GT(rms, 0.02);
    }
    // An unknown name yields null, not a substitute clip.
    EXPECT_EQ(SoundBank::Get("NoSuchClip"), nullptr);
}

TEST_F(SoundBankTest, LoopsAreSeamless) {
    int loops = 0;
    for (const SoundBank::Entry& entry : SoundBank::All()) {
        if (!entry.loop) continue;
        ++loops;
        SCOPED_TRACE(entry.clip->name());
        const std::vector<float>& d = entry.clip->data();
        // The jump from the last sample back to the first is no bigger than the steps the
        // clip takes anyway, and in line with the steps right beside the seam.
        float largestStep = 0.0f;
        // Finds the biggest step between neighbouring samples anywhere in the clip, as the first
        // and looser limit for the seam.
        for (std::size_t i = 1; i < d.size(); ++i) {
            largestStep = std::max(largestStep, std::fabs(d[i] - d[i - 1]));
        }
        const float seam = std::fabs(d.front() - d.back());
        EXPECT_LE(seam, largestStep);
        const std::size_t n = d.size();
        // The stricter limit looks only at the first and last steps, because a loud moment in
        // mid-clip would make largestStep too generous. With steps of 0.02 beside the seam, a jump
        // of up to 0.05 is accepted; the added 0.01 leaves room where the clip is almost flat
        // there.
        const float beside = std::max(std::fabs(d[1] - d[0]), std::fabs(d[n - 1] - d[n - 2]));
        EXPECT_LE(seam, 2.0f * beside + 0.01f);
    }
    // Guards against the loop above passing with nothing to check, and must change when a looping
    // clip is added or removed.
    EXPECT_EQ(loops, 9);
    EXPECT_TRUE(SoundBank::IsLoop(ClipNames::RaceMusic));
    EXPECT_FALSE(SoundBank::IsLoop(ClipNames::WinJingle));
}

TEST_F(SoundBankTest, MusicLoopsLastSecondsNotMoments) {
    for (std::string_view name :
         {ClipNames::MenuMusic, ClipNames::LevelSelectionMusic, ClipNames::RaceMusic}) {
        const float seconds = SoundBank::Get(name)->length();
        EXPECT_GE(seconds, 4.0f) << name;
        EXPECT_LE(seconds, 16.0f) << name;
    }
}

TEST_F(SoundBankTest, WritesWavFiles) {
    const auto folder = std::filesystem::temp_directory_path() / "busrace_clips_test";
    // Clears leftovers of an interrupted run, so an old file cannot satisfy the checks below.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(SoundBank::WriteWavFiles(folder.string()));
    const auto click = folder / (std::string(ClipNames::ButtonClick) + ".wav");
    ASSERT_TRUE(std::filesystem::exists(click));
    // A plain WAV header takes 44 bytes and each sample value is written as two, so 1000 values
    // make a file of 2044 bytes.
    EXPECT_EQ(std::filesystem::file_size(click),
              44u + 2u * SoundBank::Get(ClipNames::ButtonClick)->data().size());
    std::filesystem::remove_all(folder);
}

// Clips are made in the background: a load dropped at once, or asked for before it is done,
// still ends with whole clips and no thread left behind.
TEST_F(SoundBankTest, UnloadingOrAskingWhileClipsAreMadeIsSafe) {
    // Drops the suite's finished clips first, so that the next Load really starts over and the
    // Unload after it can meet work still in progress.
    SoundBank::Unload();
    SoundBank::Load();
    SoundBank::Unload();
    EXPECT_FALSE(SoundBank::loaded());
    EXPECT_EQ(SoundBank::Get(ClipNames::RaceMusic), nullptr);
    SoundBank::Load();
    // Asked for straight after Load: the call must hand back the finished clip, not null or a part
    // of it.
    const auto music = SoundBank::Get(ClipNames::RaceMusic);
    ASSERT_NE(music, nullptr);
    EXPECT_GT(music->length(), 4.0f);
    EXPECT_EQ(SoundBank::All().size(), 13u) << "every clip, once";
}

}  // namespace
}  // namespace br
