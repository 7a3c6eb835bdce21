#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace br {

// The sandbox analytics events service: progression events with a status and one progression
// name. Each event is kept in memory and appended as one JSON line to analytics.jsonl in the
// output folder, when one is set. Sending is fire-and-forget: a failed write is logged once
// and never reaches the caller.
class AnalyticsService {
public:
    enum class ProgressionStatus { Start, Complete, Fail };
    struct Event {
        ProgressionStatus status = ProgressionStatus::Start;
        std::string name;
        std::string timeStamp;  // UTC, ISO 8601 with milliseconds
    };

    static constexpr std::string_view FileName = "analytics.jsonl";

    static void Initialize();
    static bool IsInitialized();
    static void AddProgressionEvent(ProgressionStatus status, std::string_view progression);

    // Events of this process, oldest first.
    static const std::vector<Event>& Events();
    // Where analytics.jsonl goes; empty keeps events in memory only.
    static void SetOutputFolder(std::filesystem::path folder);
    // Told of every event as it is sent; tools such as the automation driver listen.
    static void SetObserver(std::function<void(const Event&)> observer);
    // Forgets the events and the initialisation; the folder and observer stay.
    static void Reset();

    static std::string_view StatusName(ProgressionStatus status);
};

}  // namespace br
