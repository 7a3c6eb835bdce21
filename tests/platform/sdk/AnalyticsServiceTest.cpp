/*
 * Sends progression events through the static analytics service and follows each to its three
 * destinations: the list in memory, the observer, and a file with one JSON object per line. The
 * fixture resets the service around each test and collects log lines, which is how a failed write
 * is noticed.
 */
#include "platform/sdk/AnalyticsService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "TempDir.h"
#include "platform/core/Log.h"

namespace br {
namespace {

using Status = AnalyticsService::ProgressionStatus;

class AnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsService::Reset();
        Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        // The service and the log outlive the test, so what was installed has to be taken out
        // again. The sink captures this fixture, and the first test's observer refers to a local
        // vector that is already gone when TearDown() runs.
        AnalyticsService::Reset();
        AnalyticsService::SetOutputFolder({});
        AnalyticsService::SetObserver(nullptr);
        Log::SetSink(nullptr);
    }
    std::vector<std::string> log;
};

TEST_F(AnalyticsServiceTest, EachEventIsKeptAndAppendedAsOneJsonLine) {
    testing::TempDir dir;
    AnalyticsService::SetOutputFolder(dir.Path());
    std::vector<std::string> observed;
    AnalyticsService::SetObserver([&](const AnalyticsService::Event& event) {
        observed.push_back(std::string(AnalyticsService::StatusName(event.status)) + " " +
                           event.name);
    });
    AnalyticsService::Initialize();
    AnalyticsService::AddProgressionEvent(Status::Start, "Level_4");
    AnalyticsService::AddProgressionEvent(Status::Complete, "Level_4");
    // The name holds quotes and a line break. Written unescaped, the break would split the record
    // in two, and the count of three parsed lines below would fail; the observer still gets the
    // plain text.
    AnalyticsService::AddProgressionEvent(Status::Fail, "say \"hi\"\n");

    EXPECT_EQ(observed,
              (std::vector<std::string>{"Start Level_4", "Complete Level_4", "Fail say \"hi\"\n"}));
    ASSERT_EQ(AnalyticsService::Events().size(), 3u);
    std::ifstream in(dir.Path() / AnalyticsService::FileName);
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["status"], "Start");
    EXPECT_EQ(lines[1]["status"], "Complete");
    EXPECT_EQ(lines[1]["name"], "Level_4");
    EXPECT_EQ(lines[2]["name"], "say \"hi\"\n");
    const std::regex stamp(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    EXPECT_TRUE(std::regex_match(lines[0]["time"].get<std::string>(), stamp)) << lines[0];
}

TEST_F(AnalyticsServiceTest, AFailingWriteIsLoggedOnceAndChangesNothingElse) {
    testing::TempDir dir;
    // A folder that is a file: every append fails.
    const std::filesystem::path notAFolder = dir.Path() / "file";
    std::ofstream(notAFolder) << "x";
    AnalyticsService::SetOutputFolder(notAFolder);
    // Initialize() has not been called here, and events are expected to be kept all the same.
    AnalyticsService::AddProgressionEvent(Status::Start, "Menu");
    AnalyticsService::AddProgressionEvent(Status::Start, "Upgrade");
    EXPECT_EQ(AnalyticsService::Events().size(), 2u);
    int failures = 0;
    // Each matching line adds one. Two appends failed, so a total of 1 shows that the second
    // failure stayed silent.
    for (const std::string& line : log)
        failures += line.find("could not be written") != std::string::npos;
    EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace br
