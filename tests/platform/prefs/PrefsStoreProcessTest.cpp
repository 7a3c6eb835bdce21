#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"

namespace br {
namespace {

using testing::TempDir;

// Values written in frame n of the writer below: every frame changes the frame counter, one of
// eight slots and a text, all in the same commit.
constexpr int Slots = 8;

std::string SlotKey(int slot) {
    return "slot" + std::to_string(slot);
}
std::string FrameText(int frame) {
    return "frame " + std::to_string(frame);
}

// Runs body in a child process; the child never returns into the test runner.
template <typename Body>
pid_t Spawn(Body body) {
    pid_t pid = fork();
    if (pid == 0) {
        Log::SetQuiet(true);
        _exit(body());
    }
    return pid;
}

int ExitCode(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class PrefsStoreProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrefsStore::Close();  // no connection may cross a fork
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        PrefsStore::Close();
        Log::SetSink({});
    }

    TempDir dir;
    std::vector<std::string> errors;
};

TEST_F(PrefsStoreProcessTest, NextProcessReadsWhatTheLastOneCommitted) {
    // The writer commits and then ends without closing, as a crash after the frame would.
    pid_t writer = Spawn([&] {
        if (!PrefsStore::Open(dir.Path())) return 1;
        PrefsStore::SetInt("coins", 4321);
        PrefsStore::SetString("name", "Ann");
        PrefsStore::CommitPending();
        return 0;
    });
    ASSERT_EQ(ExitCode(writer), 0);

    // A second process reads it and writes more; Close commits the rest.
    pid_t reader = Spawn([&] {
        if (!PrefsStore::Open(dir.Path())) return 1;
        if (PrefsStore::GetInt("coins") != 4321) return 2;
        if (PrefsStore::GetString("name") != "Ann") return 3;
        PrefsStore::SetInt("launches", 2);
        PrefsStore::Close();
        return 0;
    });
    ASSERT_EQ(ExitCode(reader), 0);

    ASSERT_TRUE(PrefsStore::Open(dir.Path()));
    EXPECT_EQ(PrefsStore::GetInt("coins"), 4321);
    EXPECT_EQ(PrefsStore::GetString("name"), "Ann");
    EXPECT_EQ(PrefsStore::GetInt("launches"), 2);
}

// The writer commits frame after frame and reports each committed frame through a pipe; it is
// killed at some point of its loop, several times over the same store.
TEST_F(PrefsStoreProcessTest, KilledWriterLeavesEveryCommittedValueReadable) {
    int lastReported = 0;
    for (int round = 0; round < 4; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t writer = Spawn([&] {
            close(fds[0]);
            if (!PrefsStore::Open(dir.Path())) return 1;
            for (int frame = PrefsStore::GetInt("frame") + 1;; ++frame) {
                PrefsStore::SetInt("frame", frame);
                PrefsStore::SetInt(SlotKey(frame % Slots), frame);
                PrefsStore::SetString("text", FrameText(frame));
                if (PrefsStore::CommitPending() != 3) return 2;
                if (write(fds[1], &frame, sizeof frame) != sizeof frame) return 3;
            }
        });
        close(fds[1]);

        const int killAfter = lastReported + 150 + 70 * round;
        int frame = 0;
        while (lastReported < killAfter && read(fds[0], &frame, sizeof frame) == sizeof frame) {
            lastReported = frame;
        }
        kill(writer, SIGKILL);
        while (read(fds[0], &frame, sizeof frame) == sizeof frame) lastReported = frame;
        close(fds[0]);
        ASSERT_EQ(ExitCode(writer), 128 + SIGKILL) << "writer ended on its own";

        ASSERT_TRUE(PrefsStore::Open(dir.Path()));
        const int stored = PrefsStore::GetInt("frame");
        // The kill may land after a commit but before its report.
        EXPECT_TRUE(stored == lastReported || stored == lastReported + 1)
            << "stored " << stored << ", last reported " << lastReported;
        EXPECT_EQ(PrefsStore::GetString("text"), FrameText(stored));
        for (int slot = 0; slot < Slots; ++slot) {
            const int expected = stored - ((stored - slot) % Slots + Slots) % Slots;
            EXPECT_EQ(PrefsStore::GetInt(SlotKey(slot)), expected) << "slot " << slot;
        }
        PrefsStore::Close();
        lastReported = stored;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace br
