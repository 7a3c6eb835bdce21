/*
 * Opens links through the real launcher, with a fake opener script standing first on PATH, and
 * checks what the started process received. Each run of the script writes its arguments and two
 * facts about its descriptors to a file, which Starts() reads back into Start records. Meanwhile
 * the launcher's observer and the log sink collect what happened in the test's own process.
 * Launching is off until a test turns it on, and the fixture puts PATH and the static hooks back
 * afterwards.
 */
#include "platform/sdk/LinkLauncher.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "platform/core/Log.h"

namespace br {
namespace {

// A descriptor the game holds open without close-on-exec; the child must not see it.
constexpr int GameDescriptor = 57;

// What one start of the fake opener saw.
struct Start {
    std::vector<std::string> arguments;
    bool sawGameDescriptor = false;
    bool inputIsNull = false;
};

// Puts an `xdg-open` first on PATH that writes what it was started with into a file of its
// own, and holds a descriptor open the way a careless program would.
class LinkLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path script = bin_.Path() / LinkLauncher::Program;
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it runs. The script names its file after its own process id, so parallel starts
        // do not collide, and renames it from ".part" only when done, so a reader does not take a
        // half-written file for a finished one.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "out=\"$FAKE_OPEN_DIR/$$\"\n"
                                 "{\n"
                                 "  for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done\n"
                                 "  if [ -e /proc/$$/fd/57 ]; then echo fd=open; fi\n"
                                 "  if [ \"$(readlink /proc/$$/fd/0)\" = /dev/null ]; then\n"
                                 "    echo stdin=null\n"
                                 "  fi\n"
                                 "} > \"$out.part\"\n"
                                 "mv \"$out.part\" \"$out\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        // The old PATH stays behind the fake's folder because the script itself needs mv and
        // readlink from it.
        setenv("PATH", (bin_.Path().string() + ":" + oldPath_).c_str(), 1);
        setenv("FAKE_OPEN_DIR", out_.Path().c_str(), 1);
        const int held = open("/dev/null", O_RDONLY);
        ASSERT_GE(held, 0);
        // A descriptor made by dup2() does not have close-on-exec set, so a child inherits it
        // unless the launcher closes it. That is what the script's look at descriptor 57 finds
        // out.
        ASSERT_EQ(dup2(held, GameDescriptor), GameDescriptor);
        close(held);
        Log::SetSink([this](Log::Level, std::string_view line) { log_.emplace_back(line); });
        LinkLauncher::SetObserver([this](const std::string& link) { seen_.push_back(link); });
    }
    void TearDown() override {
        // Launching, the observer and the sink are static state; the last two capture this fixture
        // and must be removed before it is destroyed.
        LinkLauncher::SetLaunching(false);
        LinkLauncher::SetObserver(nullptr);
        Log::SetSink(nullptr);
        close(GameDescriptor);
        setenv("PATH", oldPath_.c_str(), 1);
        unsetenv("FAKE_OPEN_DIR");
    }

    // Waits until `count` starts have finished writing, or 10 s; returns every start seen.
    std::vector<Start> Starts(std::size_t count) const {
        // The openers run as separate processes, so their files turn up some time after Open()
        // returns. On a timeout the result is simply shorter than asked for, and callers must
        // check its size.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Finished() < count && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<Start> starts;
        for (const auto& entry : std::filesystem::directory_iterator(out_.Path())) {
            if (entry.path().extension() == ".part") continue;
            Start start;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                // rfind with position 0 tests only for a prefix, and substr(4) drops the four
                // characters of "arg=".
                if (line.rfind("arg=", 0) == 0) start.arguments.push_back(line.substr(4));
                if (line == "fd=open") start.sawGameDescriptor = true;
                if (line == "stdin=null") start.inputIsNull = true;
            }
            starts.push_back(std::move(start));
        }
        return starts;
    }
    std::size_t Finished() const {
        std::size_t n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(out_.Path()))
            n += entry.path().extension() != ".part";
        return n;
    }

    testing::TempDir bin_;
    testing::TempDir out_;
    std::string oldPath_;
    std::vector<std::string> log_;
    std::vector<std::string> seen_;
};

TEST_F(LinkLauncherTest, HandsEachAllowedLinkOverAsOneArgumentAndStartsNothingForTheRest) {
    LinkLauncher::SetLaunching(true);
    const char* const refused[] = {"file:///etc/passwd",
                                   "javascript:alert(1)",
                                   "--help",
                                   "/bin/sh",
                                   "data:,x",
                                   "https://example.com/\n--new-window",
                                   "market://details?id=x;y"};
    for (const char* link : refused) EXPECT_FALSE(LinkLauncher::Open(link)) << link;
    // Sets are compared because the openers may finish in any order. The store link is expected as
    // the web page it maps to.
    const std::set<std::string> expected = {
        "https://example.com/busrace",
        "http://127.0.0.1:8000/a?b=c&d=e#f",
        "https://example.com/it's(all)$fine;x=1",
        "https://play.google.com/store/apps/details?id=com.example.busrace",
    };
    EXPECT_TRUE(LinkLauncher::Open("https://example.com/busrace"));
    EXPECT_TRUE(LinkLauncher::Open("http://127.0.0.1:8000/a?b=c&d=e#f"));
    EXPECT_TRUE(LinkLauncher::Open("https://example.com/it's(all)$fine;x=1"));
    EXPECT_TRUE(LinkLauncher::Open("market://details?id=com.example.busrace"));

    const std::vector<Start> starts = Starts(expected.size());
    ASSERT_EQ(starts.size(), expected.size());
    std::set<std::string> opened;
    for (const Start& start : starts) {
        // One argument shows that the link was not split or expanded on its way: the third one
        // carries a quote, brackets, a dollar sign and a semicolon.
        ASSERT_EQ(start.arguments.size(), 1u);
        opened.insert(start.arguments[0]);
        EXPECT_FALSE(start.sawGameDescriptor) << "the opener inherited a descriptor of the game";
        EXPECT_TRUE(start.inputIsNull);
    }
    EXPECT_EQ(opened, expected);
    // The observer gets the address after mapping, not the text passed to Open(), and is not told
    // of refused links.
    EXPECT_EQ(std::set<std::string>(seen_.begin(), seen_.end()), expected);
    // Every refusal says why in the log; nothing refused was started.
    int refusals = 0;
    for (const std::string& line : log_) refusals += line.find("link refused") != std::string::npos;
    EXPECT_EQ(refusals, static_cast<int>(std::size(refused)));
    // A wrongly started opener could still be on its way, so the count is taken again after a
    // pause and must still be four.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Finished(), expected.size());
}

TEST_F(LinkLauncherTest, UntilLaunchingIsOnLinksAreOnlyRecorded) {
    EXPECT_FALSE(LinkLauncher::launching());
    // True means that the link was accepted, not that a program ran: the observer sees it, but no
    // opener may start.
    EXPECT_TRUE(LinkLauncher::Open("https://example.com/busrace"));
    EXPECT_FALSE(LinkLauncher::Open("file:///etc/passwd"));
    EXPECT_EQ(seen_, std::vector<std::string>{"https://example.com/busrace"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Finished(), 0u);
}

TEST_F(LinkLauncherTest, AMissingOpenerIsALogLineNotACrash) {
    // PATH now names only the empty output folder, so there is no opener to find. TearDown()
    // restores the old value.
    setenv("PATH", out_.Path().c_str(), 1);
    LinkLauncher::SetLaunching(true);
    EXPECT_TRUE(LinkLauncher::Open("https://example.com/busrace"));
    // Nothing waits for the message, so the launcher must have logged the failed start by the time
    // Open() returns, which is still with true.
    bool said = false;
    for (const std::string& line : log_)
        said = said || line.find("did not start") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace br
